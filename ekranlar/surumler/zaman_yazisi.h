#pragma once
// How the versions and backups windows write the moment something was kept.

#include <QString>

#include "motor/zaman.h"

// "5 Ocak 2025 Pazartesi · 14.05".
QString zamanYazisi(TarihSaat zaman);
