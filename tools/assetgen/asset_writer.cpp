/*
 * Encodes the palette and every listed sheet in memory, then writes the results one by one.
 * Encoding finishes before the first file is opened, so an exception there leaves the folder
 * untouched. The folder must already exist, since opening a file does not create it.
 */
#include "asset_writer.h"

#include <fstream>
#include <stdexcept>

#include "bmp_file.h"
#include "palette.h"
#include "rect_catalogue.h"
#include "sheet_composer.h"

std::vector<GameAsset> BuildGameAssets() {
  std::vector<GameAsset> assets;
  assets.push_back({"pal256.pal", EncodePaletteFile(GamePalette())});
  for (const SheetSpec& sheet : SheetSpecs()) {
    assets.push_back({std::string(sheet.FileName), EncodeBmp(ComposeSheet(sheet), GamePalette())});
  }
  return assets;
}

void WriteGameAssets(const std::string& folder) {
  for (const GameAsset& asset : BuildGameAssets()) {
    const std::string path = folder + "/" + asset.FileName;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(asset.Bytes.data()),
              static_cast<std::streamsize>(asset.Bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
  }
}
