# SPDX-FileCopyrightText: 2026 The Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the package's Debian changelog from NEWS:
#   cmake -DNEWS=NEWS -DVERSION=1.0.0 -DMAINTAINER="Name <address>" -DOUTPUT=changelog
#         -P changelog.cmake
# The newest version in NEWS must be the project's version, so that a release cannot ship
# without its entry.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/news.cmake)

# "Sun, 13 Dec 2026 00:00:00 +0000" for 2026-12-13: the weekday from the days since 1970-01-01
# (a Thursday), counted by the civil-calendar formula that starts years in March.
function(tavrel_changelog_date date output)
    string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" _ "${date}")
    set(year ${CMAKE_MATCH_1})
    set(month ${CMAKE_MATCH_2})
    set(day ${CMAKE_MATCH_3})
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month_from_march "${month} + 9")
    else()
        math(EXPR month_from_march "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month_from_march} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
         "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    math(EXPR weekday "(${days} + 4) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    list(GET weekdays ${weekday} weekday_name)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${date}")
    set(${output} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 00:00:00 +0000"
        PARENT_SCOPE)
endfunction()

foreach(argument NEWS VERSION MAINTAINER OUTPUT)
    if(NOT DEFINED ${argument})
        message(FATAL_ERROR "changelog.cmake needs -D${argument}=…")
    endif()
endforeach()

tavrel_read_news("${NEWS}")
list(GET NEWS_VERSIONS 0 newest)
if(NOT newest STREQUAL VERSION)
    message(FATAL_ERROR "${NEWS}: the newest version is ${newest}, but the project's version is "
                        "${VERSION}: add what ${VERSION} brings to NEWS")
endif()

set(changelog "")
foreach(version IN LISTS NEWS_VERSIONS)
    if(NOT changelog STREQUAL "")
        string(APPEND changelog "\n")
    endif()
    string(APPEND changelog "tavrel (${version}) unstable; urgency=medium\n\n")
    foreach(item IN LISTS NEWS_ITEMS_${version})
        tavrel_news_unescape(item)
        string(REPLACE "\n" "\n    " item "${item}")
        string(APPEND changelog "  * ${item}\n")
    endforeach()
    tavrel_changelog_date("${NEWS_DATE_${version}}" date)
    string(APPEND changelog "\n -- ${MAINTAINER}  ${date}\n")
endforeach()
file(WRITE "${OUTPUT}" "${changelog}")
