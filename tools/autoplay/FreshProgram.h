#pragma once

#include "settings/Settings.h"

#include <QImage>
#include <QString>

#include <filesystem>

class QWidget;

namespace vesrin {

// A fresh program folder for a walk through the program: the records files as they come
// with the program and the given settings. The folder, normalised with a trailing "/".
std::filesystem::path MakeFreshProgramFolder(const QString& folder, const Settings& settings);

// What the screen shows where a window lies, its frame included (a child widget: its own
// place on the screen).
QImage GrabOnScreen(QWidget& widget);

} // namespace vesrin
