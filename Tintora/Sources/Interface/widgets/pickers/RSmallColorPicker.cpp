/*
 * Gives the base picker twelve swatches in three columns and no palette. Without the bar, four
 * rows of 30 fill the 120 units of unmapped height inside the tray.
 */
#include "Tintora/Sources/Interface/widgets/pickers/RSmallColorPicker.h"

namespace Tintora {

RSmallColorPicker::RSmallColorPicker()
    : RColorPicker({{248, 82, 74},
                    {255, 154, 60},
                    {255, 216, 59},
                    {85, 198, 108},
                    {64, 166, 245},
                    {61, 90, 224},
                    {142, 102, 224},
                    {244, 110, 180},
                    {154, 99, 54},
                    {255, 255, 255},
                    {184, 184, 196},
                    {0, 0, 0}},
                   3, false) {}

}  // namespace Tintora
