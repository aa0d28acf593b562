#pragma once

// The file layer's error codes. Each operation returns its code and also leaves it as the thread's last error.

#include <functional>
#include <system_error>

#include "Gravix/BasicTypes.h"

inline constexpr Status kFileAccessRefused = 10300;
inline constexpr Status kFileBusy = 10301;
inline constexpr Status kFileAlreadyExists = 10302;
inline constexpr Status kFileEndReached = 10303;
inline constexpr Status kFileNoSuchDevice = 10305;  // Also a folder where a file is needed.
inline constexpr Status kFileInvalidPath = 10307;
inline constexpr Status kFilePathsDiffer = 10308;
inline constexpr Status kFileNotFound = 10309;
inline constexpr Status kFileFailed = 10310;
inline constexpr Status kFileBadName = 10311;  // Also a file where a folder is needed.
inline constexpr Status kFileTextBusy = 10312;
inline constexpr Status kFileDiskFull = 10313;
inline constexpr Status kFileVolumeOnLine = 10315;
inline constexpr Status kFileVolumeUnavailable = 10316;
inline constexpr Status kFileWriteProtected = 10317;
inline constexpr Status kFileBadArgument = 10350;
inline constexpr Status kFileBadRecord = 10351;
inline constexpr Status kFileNotSupported = 10352;
inline constexpr Status kFileCannotStart = 10353;
inline constexpr Status kFileNameTooLong = 10354;
inline constexpr Status kFileNotPermitted = 10355;
inline constexpr Status kFileInvalidArgument = 10356;

enum class fileErrorClass { kUnclassified, kOrdinary, kAccessControl, kOffLine, kWriteProtected };

// Answers true to have the operation tried again.
using fileErrorHandler = std::function<bool(fileErrorClass)>;

[[nodiscard]] Status fileGetLastError();
[[nodiscard]] Status fileSetLastError(Status code);
// Stores and returns the code for the outcome of a system call.
[[nodiscard]] Status fileSetLastError(std::error_code error);
// Returns the previous handler.
fileErrorHandler fileSetErrorHandler(fileErrorHandler handler);

[[nodiscard]] Status fileMapErrno(std::error_code error);
// Maps a status of the platform layer; one that has no code here passes through.
[[nodiscard]] Status fileMapOSErr(Status result);
// Tells the error handler of a failure; true when it wants another try.
bool fileReportOSErr(Status result);
