/*
 * Builds the font from a list of families that Qt tries in order, sized in pixels.
 */
#include "frontend/game_font.h"

#include <QStringList>

QFont GameFont(int pixelSize, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                    QStringLiteral("IPA Pゴシック")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}
