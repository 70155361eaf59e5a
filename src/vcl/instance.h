#pragma once
// The single-instance lock: a per-user local socket server named by a title.
// The first copy holds the server until the process ends; a later copy finds
// it, asks it to bring its window to the front, and knows it must end.

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace vcl {

class TInstanceLock : public QObject {
public:
    explicit TInstanceLock(const QString& name, QObject* parent = nullptr);
    ~TInstanceLock() override;

    // Asks a running copy holding this name to come to the front. True when
    // one answered (this copy should then end).
    bool SignalRunning();
    // Takes the name; false only when another copy holds it. When the name
    // cannot be taken at all (the runtime folder refuses the socket), true
    // without holding it: this copy then runs unguarded rather than ending.
    bool Acquire();
    bool Held() const { return server_ != nullptr; }
    // Called in the holder when a later copy asks for the front.
    std::function<void()> OnRaiseRequest;

    // Where the socket lives: the user's private runtime folder.
    static QString SocketPath(const QString& name);

private:
    // True when a copy holding the name answered; raise asks it to come to the front.
    bool Ping(bool raise);
    QString path_;
    QLocalServer* server_ = nullptr;
};

}  // namespace vcl
