#include "model/MapDefinition.h"

#include "model/Countries.h"
#include "model/LinkFiles.h"
#include "model/NameFixes.h"
#include "model/ProvinceFile.h"

namespace wem {

std::optional<FileError> LoadMapDefinition(Game& game, const std::string& folder) {
    if (auto error = LoadNameFixes(game, folder)) {
        return error;
    }
    LoadCountries(game);
    if (auto error = LoadProvinces(game, folder)) {
        return error;
    }
    return LoadLinks(game, folder);
}

} // namespace wem
