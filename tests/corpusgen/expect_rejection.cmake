# SPDX-FileCopyrightText: 2026 The Tavrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs corpusgen on a malformed corpus file. Passes only when corpusgen fails with an exit
# status (which stops the build) and its error output holds the expected MESSAGE.
#   cmake -DCORPUSGEN=... -DINPUT=... -DOUTPUT=... -DMESSAGE=... -P expect_rejection.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${CORPUSGEN}" "${INPUT}" "${OUTPUT}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT status MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "corpusgen should fail with a non-zero exit status, got: ${status}\n"
        "${error}")
endif()
string(FIND "${error}" "${MESSAGE}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "corpusgen's error output lacks \"${MESSAGE}\":\n${error}${output}")
endif()
