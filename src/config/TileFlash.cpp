/*
 * Fills a tile flash from its config row, one key per field of the same name.
 */
#include "config/TileFlash.h"

#include "config/ConfigReader.h"

namespace zelto::inline config {

void TileFlash::Read(const ConfigReader& r) {
    r.Read("color", color);
    r.Read("duration", duration);
    r.Read("flashCurve", flashCurve);
    r.Read("alphaCurve", alphaCurve);
}

}  // namespace zelto::inline config
