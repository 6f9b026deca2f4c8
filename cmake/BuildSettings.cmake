# Build settings: secrets of the saves, links and application ids.
# Defaults keep existing saves readable; override with -DNAME=value.

set(ORLUMET_VERSION "1.0.0" CACHE STRING "Application version text")

# Save secrets. Changing any of these makes existing saves unreadable.
set(ORLUMET_SAVE_PASSWORD "kwofficelife7q2" CACHE STRING "Password of the encrypted cloud save document (15 chars)")
set(ORLUMET_GUARD_PRIVATE_KEY "Kw0rkPlace2Orlumet9x" CACHE STRING "Private key of the guarded local store (20 chars)")
set(ORLUMET_GUARD_KEYS "Ab3dK9mQ;Zx7Lp2Wn;Qr5Tv8Ys;Hj4Fg6Bc;Mn1Op0Kl" CACHE STRING "Five key texts of the guarded local store (8 chars each)")

# Development build: test mode switched on by default.
option(ORLUMET_DEV_TEST_MODE "Start with the developer test panel enabled" OFF)
