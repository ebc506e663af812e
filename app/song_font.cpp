// Font families are asked for in order; Qt takes the first one installed.
#include "app/song_font.h"

#include <QStringList>

namespace hdb {

QFont songFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW")});
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace hdb
