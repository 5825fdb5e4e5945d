#pragma once

#include "core/sync/sync_client.h"

namespace denovka {

// The password in the desktop's secret store (the Secret Service, through QtKeychain), under the
// server and user it opens; never in a file of ours, so without a store nothing is kept.
void readSecret(const SyncSetup &setup, std::function<void(const SecretRead &)> done);
void storeSecret(const SyncSetup &setup, const QString &password, std::function<void(bool stored)> done);

} // namespace denovka
