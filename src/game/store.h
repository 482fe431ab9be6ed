// The playfield's picture stores: the two strips an image set replaces and the built-in pictures.
#pragma once

#include "game/strip.h"

// The picture stores; only the two strips can be replaced.
enum class Store { PopUp, Pie, Count, Numbers, Again, Over, Foot };

// The store that holds a strip.
constexpr Store StoreOf(Strip strip) { return strip == Strip::PopUp ? Store::PopUp : Store::Pie; }
