# libsamplerate for the effect mixer, compiled from Debian's source package
# (unpacked by scripts/web-sources.sh next to zlib). Its configuration,
# which its own build would generate, is given as definitions.
set(src_dir ${TESSARA_WEB_SOURCES}/libsamplerate)
if(NOT EXISTS ${src_dir}/src/samplerate.c)
  message(FATAL_ERROR "No libsamplerate source in ${src_dir}: run scripts/web.sh, which fetches it")
endif()
add_library(tessara_web_samplerate STATIC ${src_dir}/src/samplerate.c ${src_dir}/src/src_linear.c
  ${src_dir}/src/src_sinc.c ${src_dir}/src/src_zoh.c)
target_include_directories(tessara_web_samplerate SYSTEM PUBLIC ${src_dir}/include)
target_compile_definitions(tessara_web_samplerate PRIVATE PACKAGE="libsamplerate" VERSION="0.2.2"
  CPU_CLIPS_NEGATIVE=0 CPU_CLIPS_POSITIVE=0 CPU_IS_BIG_ENDIAN=0 CPU_IS_LITTLE_ENDIAN=1
  HAVE_LRINT=1 HAVE_LRINTF=1 HAVE_STDBOOL_H=1
  # The mixer converts with the medium-quality sinc only; the best one's table
  # alone would add more than a megabyte to the page's first load.
  ENABLE_SINC_MEDIUM_CONVERTER)
target_compile_options(tessara_web_samplerate PRIVATE -w)
# The name the audio library links it by.
add_library(PkgConfig::SAMPLERATE ALIAS tessara_web_samplerate)
