#pragma once
// A termination signal (SIGTERM, SIGINT, SIGHUP) becomes a call on the event loop, so the
// program can save before it ends instead of dying with a pending change.

#include <functional>

// `sonlandir` runs on the thread of the event loop, once per signal received. Calling it
// again replaces the function.
void sonlandirmaSinyalleriniYakala(std::function<void()> sonlandir);
