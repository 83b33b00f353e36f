#include "platform/services/services.h"

namespace eng {

namespace {

// The engine's only global: everything else is reached through it.
Services installed;

} // namespace

Services& GetServices() { return installed; }

void SetServices(const Services& services) { installed = services; }

ScopedServices::ScopedServices(const Services& services) : previous(installed) { installed = services; }

ScopedServices::~ScopedServices() { installed = previous; }

} // namespace eng
