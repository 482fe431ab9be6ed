# Build-time settings: the author's addresses and note, the copyright line, and the score-code constants.
# The game and the code verifier read the same generated header.
set(SPLATTO_AUTHOR_MAIL "crumbhand@example.com" CACHE STRING "Author's mail address (game-over dialog, redirect page)")
set(SPLATTO_WEB_ADDRESS "http://splatto.example.com/" CACHE STRING "The game's web address")
set(SPLATTO_AUTHOR_NOTE "Thanks for playing! I made this game for fun in my spare time. Beat your best score, then send it in and see how you rank against everyone else." CACHE STRING "The author's short note in the game-over dialog")
set(SPLATTO_COPYRIGHT "2026 The Splatto authors" CACHE STRING "Years and holders of the copyright, for --version and the Debian copyright file")
set(SPLATTO_CODE_ALPHABET "KDGMAPBJNOEHLCFI" CACHE STRING "Score-code alphabet: a permutation of the letters A to P")
set(SPLATTO_CODE_ODD_WEIGHT 3 CACHE STRING "Score-code check-sum weight of odd positions")
set(SPLATTO_CODE_EVEN_WEIGHT 1 CACHE STRING "Score-code check-sum weight of even positions")

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/buildsettings.h.in ${CMAKE_CURRENT_BINARY_DIR}/buildsettings.h @ONLY)
