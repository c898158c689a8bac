#pragma once

#include <QtGlobal>

// Shows the busy cursor for its lifetime. Guards nest: each pops only its own cursor.
class WaitCursorGuard
{
public:
    WaitCursorGuard();
    ~WaitCursorGuard();
    Q_DISABLE_COPY_MOVE(WaitCursorGuard)
};
