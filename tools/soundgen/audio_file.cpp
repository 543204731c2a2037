/*
 * Encodes sample buffers as 16-bit mono WAV or Ogg Vorbis stereo, each assembled whole in a string
 * and then handed to WriteWhole, which writes a .part file and renames it over the target.
 * WriteOgg drives libvorbis and libogg in their usual order: set up the encoder, emit the three
 * header packets, feed the audio, signal the end, and drain blocks into packets and packets into
 * pages.
 */
#include "tools/soundgen/audio_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace brindlow::soundgen {

namespace {

// A fixed serial number keeps that field of every page the same on every run.
constexpr int kOggSerial = 0x42524e44;
constexpr float kOggQuality = 0.4f;

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Writes beside the target and renames, so a reader never sees half a file.
void WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this single check covers both
    // opening and writing.
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  std::filesystem::rename(temp, path);
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Buffer& samples) {
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out += "RIFF";
  // The RIFF size counts everything after its own field: the 36 header bytes still to come plus
  // the sample data.
  PutLittleEndian(out, 36 + data_bytes, 4);
  out += "WAVEfmt ";
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, kSampleRate, 4);
  // The byte rate is one channel of two bytes per frame, and the block align below is the same 2.
  PutLittleEndian(out, kSampleRate * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  out += "data";
  PutLittleEndian(out, data_bytes, 4);
  for (double s : samples) {
    // Clamped and scaled to 16 bits: 0.5 gives 16384 after 16383.5 is rounded, -1.0 gives -32767,
    // and the int16_t cast makes negative values two's-complement bytes.
    const long value = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
    PutLittleEndian(out, static_cast<uint32_t>(static_cast<int16_t>(value)), 2);
  }
  WriteWhole(path, out);
}

void WriteOgg(const std::filesystem::path& path, const Buffer& interleaved_stereo) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, kSampleRate, kOggQuality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refused its settings");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "brindlow soundgen");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, kOggSerial);

  std::string bytes;
  ogg_page page;
  auto append_page = [&bytes, &page]() {
    // The page points into the stream's own buffer, so its bytes are copied out before the next
    // call reuses that buffer.
    bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
    bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
  };

  ogg_packet header;
  ogg_packet header_comment;
  ogg_packet header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  // The audio starts on a fresh page, as players expect.
  while (ogg_stream_flush(&stream, &page) != 0) append_page();

  // Frames are left/right pairs; 2500 frames go in as 1024, 1024 and 452, and then a zero count
  // marks the end.
  const size_t frames = interleaved_stereo.size() / 2;
  constexpr size_t kBlock = 1024;
  size_t done = 0;
  bool finished = false;
  while (!finished) {
    const size_t count = std::min(kBlock, frames - done);
    if (count == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (size_t i = 0; i < count; ++i) {
        // libvorbis takes one float array per channel, so even-indexed samples go to the left
        // channel and odd-indexed ones to the right.
        buffer[0][i] = static_cast<float>(interleaved_stereo[2 * (done + i)]);
        buffer[1][i] = static_cast<float>(interleaved_stereo[2 * (done + i) + 1]);
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      done += count;
    }
    // Each pass drains every block the encoder can finish, passing it through the bitrate manager
    // into packets and then into complete pages.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          append_page();
          if (ogg_page_eos(&page)) finished = true;
        }
      }
    }
    // Once the end has been signalled and drained, the loop stops; the flush after it writes out
    // any page that is still partial.
    if (count == 0) finished = true;
  }
  while (ogg_stream_flush(&stream, &page) != 0) append_page();

  // All encoder state is released before the file is written, since bytes already holds its own
  // copy of every page.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  WriteWhole(path, bytes);
}

}  // namespace brindlow::soundgen
