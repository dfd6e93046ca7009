#pragma once
// Every picture a test saves goes into one folder of the build,
// <build>/pictures/, so the pictures of the windows are found in one place
// whichever folder the tests ran from.

#include <QDir>
#include <QString>

#ifndef VINDRA_PICTURE_DIR
#error "VINDRA_PICTURE_DIR is set by tests/CMakeLists.txt"
#endif

namespace vindra::test {

// <build>/pictures/<name>; the folder is made on first use.
inline QString PicturePath(const QString& name) {
    const QDir dir(QStringLiteral(VINDRA_PICTURE_DIR));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

}  // namespace vindra::test
