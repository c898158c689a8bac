#include "speech/speechinterface.h"
#include "speech/speechplayer.h"

// The speech module's root object, made by the window's plug-in loader on the first request.
class SpeechModule final : public QObject, public SpeechModuleInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SpeechModuleInterface_iid)
    Q_INTERFACES(SpeechModuleInterface)

public:
    SpeechOutput *createOutput(QObject *parent, SpeechListener *listener) override
    {
        auto *player = new SpeechPlayer(parent);
        player->setObjectName(QStringLiteral("speechPlayer"));
        connect(player, &SpeechPlayer::failed, player,
                [listener](SpeechFailure failure) { listener->speechFailed(failure); });
        return player;
    }
};

#include "speechmodule.moc"
