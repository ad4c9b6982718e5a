/*
 * Converts a whole effect to float levels, then resamples it as a single channel in one call.
 */
#include "audio/effect_resampler.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>

std::vector<float> ResampleEffect(std::span<const uint8_t> samples, int sourceRate,
                                  int outputRate) {
  std::vector<float> source(samples.size());
  std::transform(samples.begin(), samples.end(), source.begin(), EffectLevel);
  if (sourceRate == outputRate || source.empty()) return source;
  const double ratio = static_cast<double>(outputRate) / sourceRate;
  // For example, 1000 samples taken from 22050 to 48000 Hz make 2177.
  const auto length = static_cast<size_t>(std::llround(static_cast<double>(source.size()) * ratio));
  // Room for the converter's rounding; the result is cut to the exact length.
  std::vector<float> out(length + 16, 0.0f);
  SRC_DATA data{};
  data.data_in = source.data();
  data.input_frames = static_cast<long>(source.size());
  data.data_out = out.data();
  data.output_frames = static_cast<long>(out.size());
  data.src_ratio = ratio;
  // A failed conversion returns an empty vector, which callers must tell apart from sound by its
  // size.
  if (src_simple(&data, SRC_SINC_MEDIUM_QUALITY, 1) != 0) return {};
  // The converter may produce fewer samples than expected; then its count wins, so no zero padding
  // is left.
  out.resize(std::min(length, static_cast<size_t>(data.output_frames_gen)));
  return out;
}
