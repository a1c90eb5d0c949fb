// The items the simulated game client knows: their names, weights and how they stack.
#pragma once

#include <string_view>

namespace sim {

enum class ItemKind {
    RedPotion,
    OrangePotion,
    YellowPotion,
    WhitePotion,
    BluePotion,
    GreenHerb,
    Apple,
    Arrow,
    SilverArrow,
    IronOre,
    Gemstone,
    Card,
    Jellopy,
    Feather,
};

// One inventory cell or one storage row: a kind and how many of it.
struct ItemStack {
    ItemKind kind = ItemKind::RedPotion;
    int count = 1;
    bool equipped = false;  // equipped arrows refuse to be stored
    friend bool operator==(const ItemStack&, const ItemStack&) = default;
};

std::string_view item_name(ItemKind kind);
// Weight of one item, in the units of the inventory's weight read-out.
int item_weight(ItemKind kind);
// The inventory tab an item lands in: 0 usable items, 1 ammunition, 2 everything else.
int inventory_tab_of(ItemKind kind);

}  // namespace sim
