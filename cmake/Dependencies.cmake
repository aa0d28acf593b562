# Third-party libraries. scripts/packages.txt names the Debian packages that provide them.

find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Svg PrintSupport Network)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(Plist REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
