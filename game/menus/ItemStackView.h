#pragma once
// ItemStackView: shows an item stack — its item's icon and its amount
// written with `format` ("#,##0" by default: thousands grouped with ",", no
// decimals; "0.00" gives two decimals, "0" plain digits).

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemStack.h"

namespace vel::ui {
class Image;
class Text;
}  // namespace vel::ui

class ItemStackView : public vel::Component {
  public:
    vel::Ref<vel::ui::Image> icon;
    vel::Ref<vel::ui::Text> txt_Amount;
    std::string format = "#,##0";
    ItemStack itemStack;

    const ItemStack& Model() const { return itemStack; }
    void Show(const ItemStack& stack);

    // A number written the way a format such as "#,##0" or "0.00" asks.
    static std::string FormatNumber(double value, std::string_view format);
};
