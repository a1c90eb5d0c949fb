// The quantity dialog in the look of a game message box: a white surface with its title in ink,
// the item and the field, and grey Cancel and OK buttons at its lower right.
#include "sim/game_client_art.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_render.h"

namespace sim::render {
namespace L = client_layout;

void quantity_message_box(const ClientState& s, cv::Mat& img) {
    art::fill(img, L::kQuantity, art::kWhite);
    art::outline(img, L::kQuantity, {150, 150, 150});
    art::text(img, "Item Quantity", {L::kQuantity.x + 12, L::kQuantity.y + 17}, 0.42, art::kInk);
    quantity_field(s, img);
    art::button(img, L::kQuantityBoxCancel, "Cancel", art::ButtonStyle::Grey);
    art::button(img, L::kQuantityBoxOk, "OK", art::ButtonStyle::Grey);
}

}  // namespace sim::render
