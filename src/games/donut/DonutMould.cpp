/*
 * Keeps a mould's state and picture in step, since both change only in become.
 */
#include "games/donut/DonutMould.h"

#include "services/VantoRes.h"

namespace kukivo {

DonutMould::DonutMould(Donut::Shape shape) : shape(shape) {
    become(State::Empty);
}

void DonutMould::become(State newState) {
    // Indexed by State, so Raw (1) gives "Isi".
    constexpr const char* kLooks[] = {"Kosong", "Isi", "Matang"};
    state = newState;
    picture(art("Scene14Game8/Cetakan{}{}.png", nameOf(shape), kLooks[int(state)]));
}

}  // namespace kukivo
