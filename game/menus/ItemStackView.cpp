/*
 * Formats a number from a small pattern and puts a stack's icon and amount into its widgets,
 * either of which may be missing.
 */
#include "game/menus/ItemStackView.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/CollectionController.h"

std::string ItemStackView::FormatNumber(double value, std::string_view format) {
    // Only the pattern's shape counts: the characters after the dot give the number of decimals,
    // and a comma before it turns grouping on.
    const size_t dot = format.find('.');
    const std::string_view whole = format.substr(0, dot);
    const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(format.size() - dot - 1);
    const bool grouped = whole.find(',') != std::string_view::npos;
    char digits[64];
    // The sign is left out here so that the grouping below counts digits only; it is put back at
    // the end.
    std::snprintf(digits, sizeof digits, "%.*f", decimals, std::fabs(value));
    std::string text(digits);
    const size_t point = text.find('.');
    std::string intPart = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point);
    // Working from the right keeps the remaining positions valid: 1234567 gets a comma at 4, then
    // at 1, giving 1,234,567.
    if (grouped)
        for (int i = static_cast<int>(intPart.size()) - 3; i > 0; i -= 3) intPart.insert(static_cast<size_t>(i), ",");
    // The sign is kept only if a nonzero digit survives rounding, so −0.004 with "0.00" reads
    // 0.00, not -0.00.
    const bool negative = value < 0 && (intPart.find_first_not_of("0,") != std::string::npos ||
                                        fraction.find_first_not_of(".0") != std::string::npos);
    return (negative ? "-" : "") + intPart + fraction;
}

void ItemStackView::Show(const ItemStack& stack) {
    itemStack = stack;
    if (icon) icon->SetSprite(CollectionController::IconOf(stack));
    if (txt_Amount) txt_Amount->SetText(FormatNumber(stack.Amount(), format));
}
