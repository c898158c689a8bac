#include "speechplayer.h"

// The entry point of the speech module, which the main window loads on the first request: a
// SpeechPlayer, reached through its meta-object (toggle, noSoundOutput, speaking).
extern "C" Q_DECL_EXPORT QObject *lumoraCreateSpeechPlayer(QObject *parent)
{
    auto *player = new SpeechPlayer(parent);
    player->setObjectName(QStringLiteral("speechPlayer"));
    return player;
}
