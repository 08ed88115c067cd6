#pragma once

#include "crypto/SealingKey.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QWidget;

// Derives the notebook's key on a thread of its own. Argon2id takes a second or more and a
// few hundred megabytes; meanwhile the window keeps painting and shows a busy bar, and what
// the user types waits until the key is there. Throws what the derivation throws.
std::unique_ptr<crypto::SealingKey> deriveAside(QWidget *parent, const QString &passphrase,
                                                const QByteArray &salt,
                                                const crypto::KdfParameters &parameters);
