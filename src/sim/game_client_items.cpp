// The simulated game's item catalogue.
#include "sim/game_client_items.h"

namespace sim {
namespace {

struct ItemInfo {
    std::string_view name;
    int weight;
};

ItemInfo info(ItemKind kind) {
    switch (kind) {
        case ItemKind::RedPotion: return {"Red Potion", 7};
        case ItemKind::OrangePotion: return {"Orange Potion", 10};
        case ItemKind::YellowPotion: return {"Yellow Potion", 13};
        case ItemKind::WhitePotion: return {"White Potion", 15};
        case ItemKind::BluePotion: return {"Blue Potion", 15};
        case ItemKind::GreenHerb: return {"Green Herb", 3};
        case ItemKind::Apple: return {"Apple", 2};
        case ItemKind::Arrow: return {"Arrow", 1};
        case ItemKind::SilverArrow: return {"Silver Arrow", 1};
        case ItemKind::IronOre: return {"Iron Ore", 15};
        case ItemKind::Gemstone: return {"Blue Gemstone", 3};
        case ItemKind::Card: return {"Poring Card", 1};
        case ItemKind::Jellopy: return {"Jellopy", 1};
        case ItemKind::Feather: return {"Feather", 1};
    }
    return {"?", 1};
}

}  // namespace

std::string_view item_name(ItemKind kind) { return info(kind).name; }

int item_weight(ItemKind kind) { return info(kind).weight; }

int inventory_tab_of(ItemKind kind) {
    switch (kind) {
        case ItemKind::RedPotion:
        case ItemKind::OrangePotion:
        case ItemKind::YellowPotion:
        case ItemKind::WhitePotion:
        case ItemKind::BluePotion:
        case ItemKind::GreenHerb:
        case ItemKind::Apple:
            return 0;
        case ItemKind::Arrow:
        case ItemKind::SilverArrow:
            return 1;
        default:
            return 2;
    }
}

}  // namespace sim
