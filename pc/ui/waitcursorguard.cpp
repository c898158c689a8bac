/*
 * Pushes the wait cursor onto the application's override stack and pops it on destruction.
 */
#include "waitcursorguard.h"

#include <QCursor>
#include <QGuiApplication>

WaitCursorGuard::WaitCursorGuard()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursorGuard::~WaitCursorGuard()
{
    QGuiApplication::restoreOverrideCursor();
}
