#pragma once

// QTest, read after the game-safe application header (see qt_application.h).
#include "frontend/qt_application.h"
//
#include <QTest>
