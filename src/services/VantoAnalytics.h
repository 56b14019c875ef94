#pragma once

#include "services/Host.h"
#include "services/HostBridge.h"

namespace kukivo {

/// Hands screen views and actions to the host's analytics service.
struct VantoAnalytics {
    static void logScreen(const char* screen) { callHost(kAnalyticsClass, "logScreen", screen); }
    static void logAction(const char* action, const char* detail) {
        callHost(kAnalyticsClass, "logEvent", action, detail);
    }
};

}  // namespace kukivo
