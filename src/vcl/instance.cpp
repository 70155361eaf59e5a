#include "vcl/instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QStandardPaths>
#include <QLocalSocket>
#include <unistd.h>

namespace vcl {

namespace {
constexpr int kWaitMs = 2000;
const QByteArray kRaise = QByteArrayLiteral("raise\n");
}  // namespace

QString TInstanceLock::SocketPath(const QString& name) {
    // A hash keeps the socket name short and free of odd characters whatever
    // the title holds; the readable part is only for people looking around.
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    QString readable;
    for (QChar c : name)
        if (c.isLetterOrNumber() && c.unicode() < 128) readable += c;
    readable = readable.left(24);
    // The user's runtime folder ($XDG_RUNTIME_DIR, or a private folder Qt
    // makes and checks in the temporary folder): no other user can put a
    // socket there that would answer for this program.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty() || !QDir(runtime).exists())
        return QDir::tempPath() + QStringLiteral("/%1-%2-%3.lock").arg(readable).arg(getuid()).arg(hash);
    return runtime + QStringLiteral("/%1-%2.lock").arg(readable, hash);
}

TInstanceLock::TInstanceLock(const QString& name, QObject* parent) : QObject(parent), path_(SocketPath(name)) {}

TInstanceLock::~TInstanceLock() {
    if (server_) server_->close();  // removes the socket file
}

bool TInstanceLock::SignalRunning() { return Ping(true); }

bool TInstanceLock::Ping(bool raise) {
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (!socket.waitForConnected(kWaitMs)) return false;
    if (raise) {
        socket.write(kRaise);
        socket.waitForBytesWritten(kWaitMs);
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWaitMs);
    return true;
}

bool TInstanceLock::Acquire() {
    if (server_) return true;
    // Two copies started at the same moment must not both get past the
    // question below: the asking and the listening happen under a lock file.
    QLockFile guard(path_ + QStringLiteral(".guard"));
    guard.setStaleLockTime(10000);
    if (!guard.tryLock(kWaitMs * 2)) {
        // Held: another copy is starting at this moment and becomes the running one.
        if (guard.error() == QLockFile::LockFailedError) return false;
        qWarning("The single-instance lock cannot be taken in %s; this copy runs without it.",
                 qPrintable(QFileInfo(path_).path()));
        return true;
    }
    // Listening would replace a live copy's socket file, so ask first. A
    // socket file left by a copy that crashed answers nobody and is taken over.
    if (Ping(false)) return false;
    QLocalServer::removeServer(path_);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path_)) {
        // No other copy holds the name, it just cannot be taken here (say, the
        // runtime folder's path is too long for a socket address). Ending now
        // would look to the user as if the program never started, so this
        // copy runs without the lock.
        qWarning("The single-instance lock cannot be taken (%s); this copy runs without it.",
                 qPrintable(server->errorString()));
        delete server;
        return true;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (!s->canReadLine()) return;
                if (s->readLine() == kRaise && OnRaiseRequest) OnRaiseRequest();
            });
        }
    });
    return true;
}

}  // namespace vcl
