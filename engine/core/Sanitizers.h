#pragma once
// VEL_ADDRESS_SANITIZER is 1 in a build with AddressSanitizer, whichever the
// compiler: g++ says so with __SANITIZE_ADDRESS__, clang 14 only through
// __has_feature(address_sanitizer).

#if defined(__SANITIZE_ADDRESS__)
#define VEL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEL_ADDRESS_SANITIZER 1
#endif
#endif

#ifndef VEL_ADDRESS_SANITIZER
#define VEL_ADDRESS_SANITIZER 0
#endif
