#pragma once

// Fetches the answer of an update server, a property-list dictionary, without ever making the caller wait. Each check
// ends in one notification (platform/system/DistributedNotifications.h) whose object is the one that the caller gave.

// Its user information is the answer.
inline constexpr char kCFUCheckForUpdatesCompletedNotificationName[] = "CFUCheckForUpdatesCompletedNotification";
inline constexpr char kCFUCheckForUpdatesFailedNotificationName[] = "CFUCheckForUpdatesFailedNotification";
inline constexpr char kCFUCheckForUpdatesTerminatedNotificationName[] = "CFUCheckForUpdatesTerminatedNotification";

// The preference that names the IPv4 address by which the check tells whether there is a network.
inline constexpr char kUpdateProbeAddressKey[] = "Update Probe Address";

// A check that is still running is terminated. Without an address the check fails, and the network is left alone.
extern "C" int CFUCheckForUpdates(const char* address, const char* object);
extern "C" void CFUTerminateCheckForUpdates();
