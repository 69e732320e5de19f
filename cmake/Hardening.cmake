# SPDX-License-Identifier: MIT
# The hardening Debian gives the programs it packages, in every build of the game, so that the
# tests run what the package ships: position-independent, the strong stack protector, stack-clash
# protection, fortified functions, read-only relocations bound at start, and the processor's
# control-flow protection where Debian gives one (amd64 and arm64, as its "branch" hardening).
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -fstack-clash-protection)
# The fortified functions need the optimiser, which a Debug build goes without. A level that the
# compiler sets by itself gives way to Debian's, rather than warn of its redefinition.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro LINKER:-z,now)
# The linker marks the program as protected only if every object in it is, the C library's start
# files too: until they are, the game's own code is ready for it.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
    add_compile_options(-fcf-protection)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    add_compile_options(-mbranch-protection=standard)
endif()
