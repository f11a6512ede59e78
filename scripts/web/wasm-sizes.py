#!/usr/bin/env python3
"""What makes the page's wasm its size: bytes per section, and the code's
bytes per function (and per library, by the function's name) from a wasm
linked with --profiling-funcs (its name section).

    python3 scripts/web/wasm-sizes.py build/web-profile/index.wasm [--top N]
"""
import re
import sys


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sections(data):
    at = 8
    while at < len(data):
        kind = data[at]
        size, body = leb(data, at + 1)
        yield kind, data[body:body + size]
        at = body + size


# Which library a function's (demangled or C) name belongs to.
LIBRARIES = [
    ("openssl", r"^(EVP_|OSSL_|ossl_|OPENSSL_|CRYPTO_|ERR_|BIO_|BN_|ASN1_|asn1_|X509|PEM_|RSA_|EC_|ec_|DSA|DH_|PKCS|RAND_|rand_|OBJ_|CONF_|conf_|SHA|MD5|AES_|aes_|HMAC|EVP|evp_|provider_|bn_|ct_|OCSP|CMS|TS_|SSL|dsa_|dh_|rsa_|ecx_|kdf_|md5|sha|hmac|cipher_|ossl|x509|i2d_|d2i_|DES|des_|RC[245]|BF_|CAST|Camellia|camellia|aria|ARIA|SM[234]|sm[234]|chacha|ChaCha|Poly1305|poly1305|whirlpool|WHIRLPOOL|RIPEMD|ripemd|blake2|BLAKE2|siphash|idea|IDEA|SEED|seed_|gcm|CRYPTO|OPENSSL|UI_|ENGINE|DSO|NCONF|lh_|OPENSSL_sk|sk_|ecp_|ecdsa|ECDSA|ECDH|curve|x25519|x448|ED25519|ED448|ossl_|decoder|encoder|OSSL)"),
    ("bullet", r"^bt|^gjkepa|^btGjk|^_ZN?bt"),
    ("vorbis", r"^(vorbis_|_vorbis|ov_|_ve_|_vp_|vorbisenc|mdct_|drft_|_vi_|floor[01]_|res[012]_|mapping0_|_book|vorbis|vq|_float32|_make_words|_best|_ogg|oggpack|ogg_|_os_|_packetout|bark|envelope|psy|_vp|_vi|_vq|_01|_2|local_book_besterror)"),
    ("flac", r"^(FLAC_|FLAC__|flac|_flac)"),
    ("opus", r"^(opus|silk_|celt_|quant_|clt_|ec_enc|ec_dec|ec_|compute_|alg_|op_pvq|tf_|spreading|run_prefilter|transient|hysteresis|downmix|encode_pulses|decode_pulses|unquant|amp2Log|log2Amp|renormalise|exp_rotation|pitch_|remove_doubling|opus_|kiss_fft|mlp_|tonality|run_analysis|silk|celt)"),
    ("sndfile", r"^(sf_|psf_|wav_|aiff_|au_|raw_|paf_|svx_|nist_|ircam_|voc_|w64_|mat[45]_|pvf_|xi_|htk_|sds_|avr_|wavex_|flac_|caf_|wve_|ogg_|mpc2k_|rf64_|alac_|g72x_|gsm|dwvw_|ima_|msadpcm_|vox_|ulaw_|alaw_|pcm_|float32_|double64_|interleave|sd2_|chanmap|id3_|broadcast|cart_|dither|mpeg_|vorbis_|opus_|Gsm_|alac|ALAC|g721|g723|ogg_opus|ogg_vorbis|ogg_pcm|ogg_speex|aiff|caf|nms_adpcm|ogg_flac|strings_|wavlike|header_)"),
    ("freetype", r"^(FT_|ft_|tt_|TT_|cff_|CFF_|t1_|T1_|t42_|pfr_|ps_|PS_|af_|ps_hints|psh_|gray_|raster|Raster|pcf_|bdf_|BDF_|winfnt|fnt_|sfnt_|FTC_|otv|gxv|t1cid|cid_|afm_|pshinter|tt_|woff|Horizontal|Vertical)"),
    ("sdl", r"^(SDL_|_SDL|Emscripten_|TTF_|SDL2|GLES2_|GL_|SW_|Blit|blit|SDL)"),
    ("libc++/libc", r"^(std::|__|operator |_Z|vfprintf|printf|fmt_|memcpy|memset|strtod|malloc|free|dlmalloc|pop_arg|decfloat|hexfloat|scanexp|qsort|strto|wcs|mbs|emscripten|fwrite|fread|sprintf|snprintf|vsnprintf|sscanf|vfscanf|__cxa|abort|getenv|sn_write|fmt_fp|isatty|fopen|fclose|fflush|stat|mkdir)"),
    ("fmt", r"^fmt::"),
    ("game", r"^(eng::|game::|cutfood::|pencatch::|content::|screens::|ui::|save::|audio::|app::|anonymous namespace|\(anonymous namespace\))"),
]


def main():
    path = sys.argv[1]
    top = int(sys.argv[sys.argv.index("--top") + 1]) if "--top" in sys.argv else 40
    data = open(path, "rb").read()
    names = {}
    imported = 0
    sizes = []
    section_names = {0: "custom", 1: "type", 2: "import", 3: "function", 5: "memory", 6: "global", 7: "export",
                     9: "element", 10: "code", 11: "data", 12: "datacount"}
    print(f"{path}: {len(data)} bytes")
    for kind, body in sections(data):
        label = section_names.get(kind, str(kind))
        if kind == 0:
            n, at = leb(body, 0)
            label = "custom " + body[at:at + n].decode()
            if body[at:at + n] == b"name":
                at += n
                while at < len(body):
                    sub = body[at]
                    size, at = leb(body, at + 1)
                    end = at + size
                    if sub == 1:
                        count, at = leb(body, at)
                        for _ in range(count):
                            index, at = leb(body, at)
                            n, at = leb(body, at)
                            names[index] = body[at:at + n].decode(errors="replace")
                            at += n
                    at = end
        elif kind == 2:
            count, at = leb(body, 0)
            for _ in range(count):
                for _ in range(2):
                    n, at = leb(body, at)
                    at += n
                desc = body[at]
                at += 1
                if desc == 0:
                    _, at = leb(body, at)
                    imported += 1
                elif desc == 1:
                    at += 1
                    flags, at = leb(body, at)
                    _, at = leb(body, at)
                    if flags & 1:
                        _, at = leb(body, at)
                elif desc == 2:
                    flags, at = leb(body, at)
                    _, at = leb(body, at)
                    if flags & 1:
                        _, at = leb(body, at)
                elif desc == 3:
                    at += 2
        elif kind == 10:
            count, at = leb(body, 0)
            for i in range(count):
                size, at2 = leb(body, at)
                sizes.append((at2 - at + size, imported + i))
                at = at2 + size
        print(f"  section {label:24} {len(body):>9}")
    per_library = {}
    for size, index in sizes:
        name = names.get(index, f"func{index}")
        library = "other"
        for lib, pattern in LIBRARIES:
            if re.search(pattern, name):
                library = lib
                break
        per_library[library] = per_library.get(library, 0) + size
    print("code bytes per library (by function name):")
    for lib, size in sorted(per_library.items(), key=lambda x: -x[1]):
        print(f"  {lib:14} {size:>9}")
    print(f"the {top} largest functions:")
    for size, index in sorted(sizes, reverse=True)[:top]:
        print(f"  {size:>8}  {names.get(index, f'func{index}')[:110]}")


if __name__ == "__main__":
    main()
