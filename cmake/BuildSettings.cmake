# Build settings: secrets of the saves, links and application ids.
# Defaults keep existing saves readable; override with -DNAME=value.

set(ORLUMET_VERSION "1.0.0" CACHE STRING "Application version text")
set(ORLUMET_RELEASE_DATE "2026-12-25" CACHE STRING "Date of this version's release (YYYY-MM-DD), for the AppStream data")

# Save secrets. Changing any of these makes existing saves unreadable.
set(ORLUMET_SAVE_PASSWORD "kwofficelife7q2" CACHE STRING "Password of the encrypted cloud save document (15 chars)")
set(ORLUMET_GUARD_PRIVATE_KEY "Kw0rkPlace2Orlumet9x" CACHE STRING "Private key of the guarded local store (20 chars)")
set(ORLUMET_GUARD_KEYS "Ab3dK9mQ;Zx7Lp2Wn;Qr5Tv8Ys;Hj4Fg6Bc;Mn1Op0Kl" CACHE STRING "Five key texts of the guarded local store (8 chars each)")

# Development build: test mode switched on by default.
option(ORLUMET_DEV_TEST_MODE "Start with the developer test panel enabled" OFF)

# Application ids and store pages of this game. The desktop opens the store URL; the phone
# builds open their store by id.
set(ORLUMET_IOS_APP_ID "6400000001" CACHE STRING "App Store id of the game")
set(ORLUMET_ANDROID_PACKAGE_ID "com.zorvane.orlumet" CACHE STRING "Android package id of the game")
# The desktop knows the game by a reverse-DNS id: its menu entry, icon, AppStream file and window class.
set(ORLUMET_APP_ID "${ORLUMET_ANDROID_PACKAGE_ID}" CACHE STRING "Reverse-DNS id of the game on the desktop")
set(ORLUMET_STORE_URL "https://zorvane.example/games/orlumet" CACHE STRING "Store page of the game on the desktop")
set(ORLUMET_SCREENSHOT_URL "${ORLUMET_STORE_URL}/screenshots" CACHE STRING "Where the maker publishes the screenshots the build takes")
set(ORLUMET_IOS_STORE_URL "https://zorvane.example/store/ios/orlumet" CACHE STRING "App Store page of the game")
set(ORLUMET_ANDROID_STORE_URL "https://zorvane.example/store/android/orlumet" CACHE STRING "Android store page of the game")
set(ORLUMET_REVIEW_URL "https://zorvane.example/games/orlumet/review" CACHE STRING "Page the desktop's review prompt opens; empty: the store page")

# The maker's pages and contact address.
set(ORLUMET_MAKER_DEVELOPER_URL "https://zorvane.example/store/android/developer" CACHE STRING "The maker's developer page in the store")
set(ORLUMET_MAKER_FACEBOOK_URL "https://zorvane.example/social/facebook" CACHE STRING "The maker's Facebook page")
set(ORLUMET_MAKER_TWITTER_URL "https://zorvane.example/social/twitter" CACHE STRING "The maker's Twitter page")
set(ORLUMET_MAKER_INSTAGRAM_URL "https://zorvane.example/social/instagram" CACHE STRING "The maker's Instagram page")
set(ORLUMET_MAKER_BLOG_URL "https://zorvane.example/blog" CACHE STRING "The maker's blog")
set(ORLUMET_TERMS_URL "https://zorvane.example/blog/terms" CACHE STRING "The terms page, a post on the maker's blog")
set(ORLUMET_CONTACT_MAIL "support@zorvane.example" CACHE STRING "The maker's contact address")

# The maker's other games.
set(ORLUMET_PENDRAKE_STORE_URL "https://zorvane.example/games/pendrake" CACHE STRING "Store page of Pendrake")
set(ORLUMET_VELLACOURT_STORE_URL "https://zorvane.example/games/vellacourt" CACHE STRING "Store page of Vellacourt")

# Leaderboards of the game services.
set(ORLUMET_LEADERBOARD_MONEY "leaderboard_money_ranking" CACHE STRING "Leaderboard of the highest money")
set(ORLUMET_LEADERBOARD_RETIRE "leaderboard_retire_ranking" CACHE STRING "Leaderboard of the number of retirements")
