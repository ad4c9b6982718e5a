# Writes a UTF-8 text file as the game reads its texts: CP932 with CR LF.
# Usage: cmake -DSOURCE=in.txt -DTARGET=out.txt -P cp932_text.cmake
file(READ ${SOURCE} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TARGET}.utf8 "${text}")
execute_process(COMMAND iconv -f UTF-8 -t CP932 ${TARGET}.utf8
  OUTPUT_FILE ${TARGET} RESULT_VARIABLE result ERROR_VARIABLE error)
file(REMOVE ${TARGET}.utf8)
if(NOT result EQUAL 0)
  file(REMOVE ${TARGET})
  message(FATAL_ERROR "${SOURCE} cannot be written in CP932: ${error}")
endif()
