/*
 * Hashes bytes with GLib and copies the hexadecimal text into a string, so that GLib's allocation
 * is freed on return.
 */
#include "engine/platform/digest.h"

#include <memory>

#include <glib.h>

namespace orlo {

std::string Md5Hex(std::string_view bytes) {
  const std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()),
                                  bytes.size()),
      &g_free);
  return digest ? digest.get() : "";
}

}  // namespace orlo
