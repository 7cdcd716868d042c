/*
 * Finishes that the figures share, each made from one or two colours and some of them shiny or
 * glowing; being inline constants, they can be included from many sources without clashing
 * definitions.
 */
#pragma once

#include "platform/scene/mesh_builder.h"

namespace Content::Figures {

inline const Finish Steel = Finish(0xdfe8f8, 0x9cadcc).Shiny().Glowing(0.3f);
inline const Finish Iron = Finish(0x9aa5bd, 0x5d6680).Shiny(0.7f);
inline const Finish Gold = Finish(0xffdf5e, 0xf0a020).Shiny(0.8f);
inline const Finish Wood{0xb07a42, 0x7a4b26};
inline const Finish Leather{0x94592f, 0x63381f};
inline const Finish DarkLeather{0x55392f, 0x35232a};
inline const Finish Ivory{0xfffaea, 0xe2d3ae};
inline const Finish FairSkin{0xffd7b0, 0xf7b98c};
inline const Finish TanSkin{0xf0b583, 0xd48e5e};
inline const Finish Soot = Finish(0x1c1428).Glowing();
inline const Finish Gullet = Finish(0x7a1830, 0x420c22).Glowing(0.5f);
inline const Finish Tongue{0xff7f96, 0xe04a6c};

}
