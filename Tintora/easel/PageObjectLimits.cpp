/*
 * Decides from a page's present counts whether one more object fits.
 */
#include "Tintora/easel/PageObjectLimits.h"

#include "Tintora/document/objects/PageObjectTypes.h"

namespace Tintora {

bool PageObjectLimits::AllowAnother(FourCC type, int flashCount, int movieCount) const {
    if (type != kFlashObject && type != kMovieObject) return true;
    // With a limit of 3, 2 + 1 refuses another.
    if (flashAndMovies > 0) return flashCount + movieCount < flashAndMovies;
    return type != kFlashObject || flash <= 0 || flashCount < flash;
}

}  // namespace Tintora
