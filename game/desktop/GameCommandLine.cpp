/*
 * Describes the game's render and list commands to the command line parser and turns a parsed
 * render line into a RenderRequest. MakeCommands sets the options, the test of each value and a
 * check across options; Request then reads the values back by the same names. The picture options
 * come from the ObjectKinds table in the help, the parsing and the request alike, so a kind with a
 * render option appears in all three.
 */
#include "game/desktop/GameCommandLine.h"

#include <vector>

#include "game/core/ObjectKinds.h"

namespace {

bool NotEmpty(std::string_view v) { return !v.empty(); }

// "--wrapper" for the kind whose render option is "wrapper".
std::string OptionOf(const ObjectKind& kind) { return std::string("--") + kind.renderOption; }

// The kinds a render option picks, in the table's order.
std::vector<const ObjectKind*> PickedKinds() {
    std::vector<const ObjectKind*> out;
    for (const ObjectKind& k : ObjectKinds::All())
        if (*k.renderOption) out.push_back(&k);
    return out;
}

// "  --wrapper ID, --bow ID, --pot ID, --background ID" and its line.
std::string PickHelp() {
    // The line starts as one space, so a size above 1 means an option is already there: the first
    // adds " --wrapper ID", the next ", --bow ID".
    std::string line = " ";
    for (const ObjectKind* k : PickedKinds()) line += (line.size() > 1 ? ", " : " ") + OptionOf(*k) + " ID";
    return line + "\n                          pictures from the catalogue (see list)\n";
}

std::vector<vel::ExtraCommand> MakeCommands() {
    vel::ExtraCommand render;
    render.name = GameCommandLine::kRender;
    render.usage =
        " --text TEXT --out FILE.png [RENDER OPTION]... [OPTION]...\n"
        " --bouquet FILE.json --out FILE.png [--scale 2|3] [OPTION]...";
    render.help =
        "render makes the bouquet of TEXT headless, as the game screen does, and writes\n"
        "the picture Save would save; list prints the ids the render options take.\n"
        "  --text TEXT             the message, typed on the flower keyboard (at most\n"
        "                          1000 characters)\n"
        "  --out FILE.png          where the picture goes\n"
        "  --theme 1|2             the keyboard's flower set (default 1)\n"
        "  --scale 2|3             a sharp picture: the stage drawn again at 2 or 3\n"
        "                          times the screen's size (default: the screen's)\n" +
        PickHelp() +
        "  --bouquet FILE.json     a stored bouquet (the editor's draft.json form)\n"
        "                          instead of --text, --theme and the pictures\n";
    // Unlike --out, --text is not marked as required, since --bouquet can take its place; the
    // check below decides.
    render.options = {
        {"--text", NotEmpty},
        {"--out", NotEmpty, true},
        {"--theme", [](std::string_view v) { return v == "1" || v == "2"; }},
        {"--scale", [](std::string_view v) { return v == "2" || v == "3"; }},
        {"--bouquet", NotEmpty},
    };
    // Only an empty id is refused here; whether the catalogue has it is tested later, by
    // BouquetRender::CheckIds.
    for (const ObjectKind* k : PickedKinds()) render.options.push_back({OptionOf(*k), NotEmpty});
    // A stored bouquet brings its own message, flower set and pictures.
    render.check = [](const auto& values) -> std::string {
        // An empty result accepts the line. --scale is left out of the mixing test, so it goes
        // with either form.
        if (!values.contains("--bouquet"))
            return values.contains("--text") ? "" : "render: option '--text' is required";
        bool mixed = values.contains("--text") || values.contains("--theme");
        for (const ObjectKind* k : PickedKinds()) mixed = mixed || values.contains(OptionOf(*k));
        return mixed ? "render: option '--bouquet' cannot be used with '--text', '--theme' or a picture's id" : "";
    };
    vel::ExtraCommand list;
    list.name = GameCommandLine::kList;
    list.usage = " [OPTION]...";
    return {render, list};
}

// An option that was not given reads as "", the same as an empty value.
std::string ValueOf(const vel::CommandLineResult& parsed, std::string_view option) {
    const auto it = parsed.values.find(option);
    return it == parsed.values.end() ? std::string() : it->second;
}

}  // namespace

std::span<const vel::ExtraCommand> GameCommandLine::Commands() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<vel::ExtraCommand> commands = MakeCommands();
    return commands;
}

RenderRequest GameCommandLine::Request(const vel::CommandLineResult& parsed) {
    RenderRequest q;
    q.text = ValueOf(parsed, "--text");
    q.out = ValueOf(parsed, "--out");
    if (ValueOf(parsed, "--theme") == "2") q.theme = 2;
    // The digit becomes its number, '3' - '0' = 3; with any other value the scale stays 1.
    if (const std::string scale = ValueOf(parsed, "--scale"); scale == "2" || scale == "3") q.scale = scale[0] - '0';
    for (const ObjectKind* k : PickedKinds())
        if (std::string id = ValueOf(parsed, OptionOf(*k)); !id.empty()) q.picks[k->renderOption] = id;
    q.bouquet = ValueOf(parsed, "--bouquet");
    return q;
}

const std::string& RenderRequest::Pick(std::string_view option) const {
    // Returned by reference when there is no pick, so it has to outlive the call. A reference to a
    // found id is valid only while its entry stays in picks.
    static const std::string none;
    const auto it = picks.find(option);
    return it == picks.end() ? none : it->second;
}
