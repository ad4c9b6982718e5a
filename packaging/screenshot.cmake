# A frame of a real play, taken by the headless game as a palette PNG.
# Usage: cmake -DPROGRAM=tessara -DKEYS=clear_stage.keys -DOUTPUT=shot.png -P screenshot.cmake
set(frame 1200)
get_filename_component(dir ${OUTPUT} DIRECTORY)
set(frames ${dir}/screenshot_frames)
file(REMOVE_RECURSE ${frames})
execute_process(COMMAND ${PROGRAM} --headless --keys ${KEYS} --frames ${frame} --png ${frames}
                        --every ${frame}
  OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the headless play for the screenshot failed")
endif()
# Only the last frame of the play is taken.
file(GLOB shot ${frames}/frame_*.png)
file(RENAME ${shot} ${OUTPUT})
file(REMOVE_RECURSE ${frames})
