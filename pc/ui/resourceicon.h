#pragma once

#include <QIcon>
#include <QString>

// An icon from a PNG file among the program's resources, decoded as PNG. QIcon(path) asks the
// file's format of every image plug-in first, loading each one (and the JPEG library), which
// cost start-up more than the window's icon itself.
QIcon resourceIcon(const QString &path);

// The 36-pixel icon of a dictionary (1 to 5), made once.
QIcon dictionaryIcon(int dictionaryId);
