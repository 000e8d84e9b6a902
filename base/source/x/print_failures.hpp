// Failures of the matrix printers. The checks of the matrix come first and
// are numbered alike in every form of a storage; the layout failures
// (FORM, label kinds, width, and USEFRM for complex elements) follow, and
// their numbers depend on the form: the complex printers take one more for
// USEFRM, and the real band printer checks LDA after the labels.
#pragma once
#include "qv/failure.hpp"

namespace qv::print {

namespace text {
inline constexpr const char* kFormat = "** The string '{A16}' has not been recognized as a valid format.";
inline constexpr const char* kLabels =
    "** On entry, either LABROW or LABCOL is not valid:\n** LABROW = '{A1}', LABCOL = '{A1}'.";
inline constexpr const char* kNarrow =
    "** On entry, NCOLS-INDENT is not wide enough to hold at least one matrix\n"
    "** column: NCOLS = {I16}, INDENT = {I16}.";
inline constexpr const char* kUsefrm = "** On entry, invalid USEFRM: USEFRM = '{A1}'.";
inline constexpr const char* kBandLda = "** On entry, LDA < KL+KU+1: LDA = {I16},\n** KL = {I16}, KU = {I16}.";
}  // namespace text

// Full storage.
inline constexpr Failure<Token> kMatrix{1, 99999, "** On entry, MATRIX is not valid: MATRIX = '{A1}'."};
inline constexpr Failure<Token, Token> kMatrixDiag{
    2, 99997, "** On entry, MATRIX = '{A1}', but DIAG is not valid:\n** DIAG = '{A1}'."};
inline constexpr Failure<int, int> kMLda{3, 99998, "** On entry, M = {I16} and LDA = {I16}.\n** Constraint: M <= LDA."};
// Packed storage.
inline constexpr Failure<Token> kUplo{1, 99999, "** On entry, UPLO is not valid: UPLO = '{A1}'."};
inline constexpr Failure<Token> kDiag{2, 99998, "** On entry, DIAG is not valid: DIAG = '{A1}'."};
// Band storage.
inline constexpr Failure<int> kKl{1, 99999, "** On entry, KL = {I16}.\n** Constraint: KL >= 0."};
inline constexpr Failure<int> kKu{2, 99998, "** On entry, KU = {I16}.\n** Constraint: KU >= 0."};
inline constexpr Failure<int, int, int> kBandLda{3, 99997, text::kBandLda};
inline constexpr Failure<int, int, int> kBandLdaReal{3, 99996, text::kBandLda};

// The layout failures of the real printers of full storage (and of integer
// elements)...
inline constexpr Failure<Token> kFullLong{4, 99995, text::kFormat};
inline constexpr Failure<Token> kFullBad{5, 99994, text::kFormat};
inline constexpr Failure<Token, Token> kFullLabels{6, 99996, text::kLabels};
inline constexpr Failure<int, int> kFullNarrow{7, 99993, text::kNarrow};
// ... of packed storage ...
inline constexpr Failure<Token> kPackedLong{3, 99996, text::kFormat};
inline constexpr Failure<Token> kPackedBad{4, 99995, text::kFormat};
inline constexpr Failure<Token, Token> kPackedLabels{5, 99997, text::kLabels};
inline constexpr Failure<int, int> kPackedNarrow{6, 99994, text::kNarrow};
// ... and of band storage.
inline constexpr Failure<Token, Token> kBandLabels{6, 99997, text::kLabels};

// The complex printers of full and band storage, which share them...
inline constexpr Failure<Token> kComplexUsefrm{4, 99995, text::kUsefrm};
inline constexpr Failure<Token> kComplexLong{5, 99994, text::kFormat};
inline constexpr Failure<Token> kComplexBad{6, 99993, text::kFormat};
inline constexpr Failure<Token, Token> kComplexLabels{7, 99996, text::kLabels};
inline constexpr Failure<int, int> kComplexNarrow{8, 99992, text::kNarrow};
// ... and of packed storage.
inline constexpr Failure<Token> kComplexPackedUsefrm{3, 99996, text::kUsefrm};
inline constexpr Failure<Token> kComplexPackedLong{4, 99995, text::kFormat};
inline constexpr Failure<Token> kComplexPackedBad{5, 99994, text::kFormat};
inline constexpr Failure<Token, Token> kComplexPackedLabels{6, 99997, text::kLabels};
inline constexpr Failure<int, int> kComplexPackedNarrow{7, 99993, text::kNarrow};

// The sets: easy forms by storage, comprehensive forms by storage and
// element kind.
using FullEasyFailures = Failures<kMatrix, kMatrixDiag, kMLda>;
using PackedEasyFailures = Failures<kUplo, kDiag>;
using BandEasyFailures = Failures<kKl, kKu, kBandLda>;
using FullFailures = Failures<kMatrix, kMatrixDiag, kMLda, kFullLong, kFullBad, kFullLabels, kFullNarrow>;
using FullComplexFailures = Failures<kMatrix, kMatrixDiag, kMLda, kComplexUsefrm, kComplexLong, kComplexBad,
                                     kComplexLabels, kComplexNarrow>;
using PackedFailures = Failures<kUplo, kDiag, kPackedLong, kPackedBad, kPackedLabels, kPackedNarrow>;
using PackedComplexFailures = Failures<kUplo, kDiag, kComplexPackedUsefrm, kComplexPackedLong, kComplexPackedBad,
                                       kComplexPackedLabels, kComplexPackedNarrow>;
using BandFailures = Failures<kKl, kKu, kBandLdaReal, kFullLong, kFullBad, kBandLabels, kFullNarrow>;
using BandComplexFailures = Failures<kKl, kKu, kBandLda, kComplexUsefrm, kComplexLong, kComplexBad, kComplexLabels,
                                     kComplexNarrow>;

// One comprehensive printer's layout failures and set, by storage and
// whether its elements are complex (which adds USEFRM's failure).
enum class Storage { Full, Packed, Band };

template <const auto& Long, const auto& Bad, const auto& Labels, const auto& Narrow, class S>
struct LayoutFailures {
    static constexpr auto& long_form = Long;
    static constexpr auto& bad_form = Bad;
    static constexpr auto& labels = Labels;
    static constexpr auto& narrow = Narrow;
    using Set = S;
};

template <Storage S, bool Complex>
struct PrinterFailures;
template <>
struct PrinterFailures<Storage::Full, false> : LayoutFailures<kFullLong, kFullBad, kFullLabels, kFullNarrow, FullFailures> {
};
template <>
struct PrinterFailures<Storage::Full, true>
    : LayoutFailures<kComplexLong, kComplexBad, kComplexLabels, kComplexNarrow, FullComplexFailures> {
    static constexpr auto& usefrm = kComplexUsefrm;
};
template <>
struct PrinterFailures<Storage::Packed, false>
    : LayoutFailures<kPackedLong, kPackedBad, kPackedLabels, kPackedNarrow, PackedFailures> {};
template <>
struct PrinterFailures<Storage::Packed, true>
    : LayoutFailures<kComplexPackedLong, kComplexPackedBad, kComplexPackedLabels, kComplexPackedNarrow,
                     PackedComplexFailures> {
    static constexpr auto& usefrm = kComplexPackedUsefrm;
};
template <>
struct PrinterFailures<Storage::Band, false> : LayoutFailures<kFullLong, kFullBad, kBandLabels, kFullNarrow, BandFailures> {
    static constexpr auto& band_lda = kBandLdaReal;
};
template <>
struct PrinterFailures<Storage::Band, true>
    : LayoutFailures<kComplexLong, kComplexBad, kComplexLabels, kComplexNarrow, BandComplexFailures> {
    static constexpr auto& usefrm = kComplexUsefrm;
    static constexpr auto& band_lda = kBandLda;
};

}  // namespace qv::print
