#pragma once
// The sample workplaces offered to a new user ("Güvenlik ve lojistik", "Fabrika",
// "Huzurevi"). They are plain engine data built by motor/ornekler; the application keeps an
// opened sample as a temporary workplace until the user decides to keep it.

#include "motor/ornekler.h"
