// The names C and C++ keep for themselves and the names the headers the
// generated files include declare at file scope. The lists of macros, type
// names and tags were gathered from glibc's and the C++ library's headers as
// gcc, g++, clang and clang++ read them (C99, C11, the GNU dialects, C++11
// and later), leaving out the names reserved to the implementation, which
// is_reserved_identifier answers for.
#include "generator/c_library_names.h"

#include <sstream>

namespace {

// The compiler joins the adjacent pieces of a list into one string before words splits it, so a
// piece followed by another must end in a blank. Were it missing after goto, the list would hold
// gotoif, and neither goto nor if would be found. C and C++ words stand together, so class is in
// the set whichever language the generated code is compiled as. Upper and lower case count: Class
// is not a keyword.
const char *const keyword_list =
    "auto break case char const continue default do double else enum extern float for goto "
    "if inline int long register restrict return short signed sizeof static struct switch "
    "typedef union unsigned void volatile while _Alignas _Alignof _Atomic _Bool _Complex "
    "_Generic _Imaginary _Noreturn _Static_assert _Thread_local alignas alignof and and_eq "
    "asm bitand bitor bool catch char16_t char32_t class compl constexpr const_cast decltype "
    "delete dynamic_cast explicit export false friend mutable namespace new noexcept not "
    "not_eq nullptr operator or or_eq private protected public reinterpret_cast "
    "static_assert static_cast template this thread_local throw true try typeid typename "
    "using virtual wchar_t xor xor_eq";

// Functions, objects and macros, and main, that the generated code or its
// headers may declare, whether or not the generated code uses them.
const char *const ordinary_list =
    "main NULL EOF BUFSIZ FILE fpos_t size_t stdin stdout stderr remove rename tmpfile "
    "tmpnam fclose fflush fopen freopen setbuf setvbuf fprintf fscanf printf scanf snprintf "
    "sprintf sscanf vfprintf vfscanf vprintf vscanf vsnprintf vsprintf vsscanf fgetc fgets "
    "fputc fputs getc getchar gets putc putchar puts ungetc fread fwrite fgetpos fseek "
    "fsetpos ftell rewind clearerr feof ferror perror fileno getline getdelim popen pclose "
    "div_t ldiv_t lldiv_t atof atoi atol atoll strtod strtof strtold strtol strtoll strtoul "
    "strtoull rand srand calloc free malloc realloc abort atexit exit _Exit getenv system "
    "bsearch qsort abs labs llabs div ldiv lldiv mblen mbtowc wctomb mbstowcs wcstombs "
    "EXIT_FAILURE EXIT_SUCCESS RAND_MAX MB_CUR_MAX memcpy memmove strcpy strncpy strcat "
    "strncat memcmp strcmp strcoll strncmp strxfrm memchr strchr strcspn strpbrk strrchr "
    "strspn strstr strtok memset strerror strlen strdup strndup errno EDOM ERANGE EILSEQ "
    "CHAR_BIT SCHAR_MIN SCHAR_MAX UCHAR_MAX CHAR_MIN CHAR_MAX SHRT_MIN SHRT_MAX USHRT_MAX "
    "INT_MIN INT_MAX UINT_MAX LONG_MIN LONG_MAX ULONG_MAX LLONG_MIN LLONG_MAX ULLONG_MAX "
    "HUGE_VAL HUGE_VALF HUGE_VALL INFINITY NAN acos asin atan atan2 cos sin tan cosh sinh "
    "tanh exp frexp ldexp log log10 modf pow sqrt ceil fabs floor fmod isinf isnan "
    "getopt getopt_long getopt_long_only optarg optind opterr optopt option no_argument "
    "required_argument optional_argument "
    // C11, POSIX and the C library's defaults add these.
    "ptrdiff_t max_align_t offsetof wchar_t SEEK_SET SEEK_CUR SEEK_END FILENAME_MAX FOPEN_MAX "
    "TMP_MAX L_tmpnam _IOFBF _IOLBF _IONBF aligned_alloc at_quick_exit quick_exit fdopen "
    "dprintf open_memstream fmemopen ctermid tempnam flockfile funlockfile getc_unlocked "
    "putc_unlocked setenv unsetenv putenv mkstemp mkdtemp realpath random srandom drand48 "
    "lrand48 srand48 posix_memalign index rindex bzero bcopy bcmp strcasecmp strncasecmp "
    "stpcpy stpncpy strtok_r strsep strsignal strnlen strerror_r ffs memccpy acosh asinh "
    "atanh cbrt copysign erf erfc exp2 expm1 fdim fma fmax fmin hypot ilogb lgamma llrint "
    "llround log1p log2 logb lrint lround nan nearbyint nextafter nexttoward remainder remquo "
    "rint round scalbln scalbn tgamma trunc fpclassify isfinite isnormal signbit j0 j1 jn y0 "
    "y1 yn gamma signgam "
    // <unistd.h>, which the save includes.
    "access acct alarm brk chdir chown chroot close close_range closefrom confstr crypt "
    "daemon dup dup2 dup3 eaccess endusershell euidaccess execl execle execlp execv execve "
    "execveat execvp execvpe faccessat fchdir fchown fchownat fdatasync fexecve fork "
    "fpathconf fsync ftruncate ftruncate64 get_current_dir_name getcwd getdomainname "
    "getdtablesize getegid geteuid getgid getgroups gethostid gethostname getlogin "
    "getlogin_r getpagesize getpass getpgid getpgrp getpid getppid getresgid getresuid "
    "getsid gettid getuid getusershell getwd group_member isatty lchown link linkat lockf "
    "lockf64 lseek lseek64 nice pathconf pause pipe pipe2 pread pread64 profil pwrite "
    "pwrite64 read readlink readlinkat revoke rmdir sbrk setdomainname setegid seteuid "
    "setgid sethostid sethostname setlogin setpgid setpgrp setregid setresgid setresuid "
    "setreuid setsid setuid setusershell sleep swab symlink symlinkat sync syncfs syscall "
    "sysconf tcgetpgrp tcsetpgrp truncate truncate64 ttyname ttyname_r ttyslot ualarm "
    "unlink unlinkat usleep vfork vhangup write environ";

// Object-like macros: no name of any kind can be one.
const char *const macro_list =
    "ACCESSPERMS AIO_PRIO_DELTA_MAX ALLPERMS BC_BASE_MAX BC_DIM_MAX BC_SCALE_MAX "
    "BC_STRING_MAX BIG_ENDIAN BOOL_MAX BOOL_WIDTH BUFSIZ BYTE_ORDER CHARCLASS_NAME_MAX "
    "CHAR_BIT CHAR_MAX CHAR_MIN CHAR_WIDTH CLOSE_RANGE_CLOEXEC CLOSE_RANGE_UNSHARE "
    "COLL_WEIGHTS_MAX DBL_DECIMAL_DIG DBL_DIG DBL_EPSILON DBL_HAS_SUBNORM DBL_MANT_DIG "
    "DBL_MAX DBL_MAX_10_EXP DBL_MAX_EXP DBL_MIN DBL_MIN_10_EXP DBL_MIN_EXP DBL_TRUE_MIN "
    "DECIMAL_DIG DEFFILEMODE DELAYTIMER_MAX E2BIG EACCES EADDRINUSE EADDRNOTAVAIL EADV "
    "EAFNOSUPPORT EAGAIN EALREADY EBADE EBADF EBADFD EBADMSG EBADR EBADRQC EBADSLT EBFONT "
    "EBUSY ECANCELED ECHILD ECHRNG ECOMM ECONNABORTED ECONNREFUSED ECONNRESET EDEADLK "
    "EDEADLOCK EDESTADDRREQ EDOM EDOTDOT EDQUOT EEXIST EFAULT EFBIG EHOSTDOWN EHOSTUNREACH "
    "EHWPOISON EIDRM EILSEQ EINPROGRESS EINTR EINVAL EIO EISCONN EISDIR EISNAM EKEYEXPIRED "
    "EKEYREJECTED EKEYREVOKED EL2HLT EL2NSYNC EL3HLT EL3RST ELIBACC ELIBBAD ELIBEXEC "
    "ELIBMAX ELIBSCN ELNRNG ELOOP EMEDIUMTYPE EMFILE EMLINK EMSGSIZE EMULTIHOP ENAMETOOLONG "
    "ENAVAIL ENETDOWN ENETRESET ENETUNREACH ENFILE ENOANO ENOBUFS ENOCSI ENODATA ENODEV "
    "ENOENT ENOEXEC ENOKEY ENOLCK ENOLINK ENOMEDIUM ENOMEM ENOMSG ENONET ENOPKG ENOPROTOOPT "
    "ENOSPC ENOSR ENOSTR ENOSYS ENOTBLK ENOTCONN ENOTDIR ENOTEMPTY ENOTNAM ENOTRECOVERABLE "
    "ENOTSOCK ENOTSUP ENOTTY ENOTUNIQ ENXIO EOF EOPNOTSUPP EOVERFLOW EOWNERDEAD EPERM "
    "EPFNOSUPPORT EPIPE EPROTO EPROTONOSUPPORT EPROTOTYPE ERANGE EREMCHG EREMOTE EREMOTEIO "
    "ERESTART ERFKILL EROFS ESHUTDOWN ESOCKTNOSUPPORT ESPIPE ESRCH ESRMNT ESTALE ESTRPIPE "
    "ETIME ETIMEDOUT ETOOMANYREFS ETXTBSY EUCLEAN EUNATCH EUSERS EWOULDBLOCK EXDEV EXFULL "
    "EXIT_FAILURE EXIT_SUCCESS EXPR_NEST_MAX FD_SETSIZE FILENAME_MAX FLT_DECIMAL_DIG "
    "FLT_DIG FLT_EPSILON FLT_EVAL_METHOD FLT_HAS_SUBNORM FLT_MANT_DIG FLT_MAX "
    "FLT_MAX_10_EXP FLT_MAX_EXP FLT_MIN FLT_MIN_10_EXP FLT_MIN_EXP FLT_RADIX FLT_ROUNDS "
    "FLT_TRUE_MIN FOPEN_MAX FP_ILOGB0 FP_ILOGBNAN FP_INFINITE FP_INT_DOWNWARD "
    "FP_INT_TONEAREST FP_INT_TONEARESTFROMZERO FP_INT_TOWARDZERO FP_INT_UPWARD FP_LLOGB0 "
    "FP_LLOGBNAN FP_NAN FP_NORMAL FP_SUBNORMAL FP_ZERO F_LOCK F_OK F_TEST F_TLOCK F_ULOCK "
    "HOST_NAME_MAX HUGE_VAL HUGE_VALF HUGE_VALL HUGE_VAL_F128 HUGE_VAL_F32 HUGE_VAL_F32X "
    "HUGE_VAL_F64 HUGE_VAL_F64X INFINITY INT_MAX INT_MIN INT_WIDTH IOV_MAX LDBL_DECIMAL_DIG "
    "LDBL_DIG LDBL_EPSILON LDBL_HAS_SUBNORM LDBL_MANT_DIG LDBL_MAX LDBL_MAX_10_EXP "
    "LDBL_MAX_EXP LDBL_MIN LDBL_MIN_10_EXP LDBL_MIN_EXP LDBL_TRUE_MIN LINE_MAX "
    "LITTLE_ENDIAN LLONG_MAX LLONG_MIN LLONG_WIDTH LOGIN_NAME_MAX LONG_BIT LONG_LONG_MAX "
    "LONG_LONG_MIN LONG_MAX LONG_MIN LONG_WIDTH L_INCR L_SET L_XTND L_ctermid L_cuserid "
    "L_tmpnam MATH_ERREXCEPT MATH_ERRNO MAXFLOAT MAX_CANON MAX_INPUT MB_CUR_MAX MB_LEN_MAX "
    "MQ_PRIO_MAX M_1_PI M_1_PIf M_1_PIf128 M_1_PIf32 M_1_PIf32x M_1_PIf64 M_1_PIf64x "
    "M_1_PIl M_2_PI M_2_PIf M_2_PIf128 M_2_PIf32 M_2_PIf32x M_2_PIf64 M_2_PIf64x M_2_PIl "
    "M_2_SQRTPI M_2_SQRTPIf M_2_SQRTPIf128 M_2_SQRTPIf32 M_2_SQRTPIf32x M_2_SQRTPIf64 "
    "M_2_SQRTPIf64x M_2_SQRTPIl M_E M_Ef M_Ef128 M_Ef32 M_Ef32x M_Ef64 M_Ef64x M_El M_LN10 "
    "M_LN10f M_LN10f128 M_LN10f32 M_LN10f32x M_LN10f64 M_LN10f64x M_LN10l M_LN2 M_LN2f "
    "M_LN2f128 M_LN2f32 M_LN2f32x M_LN2f64 M_LN2f64x M_LN2l M_LOG10E M_LOG10Ef M_LOG10Ef128 "
    "M_LOG10Ef32 M_LOG10Ef32x M_LOG10Ef64 M_LOG10Ef64x M_LOG10El M_LOG2E M_LOG2Ef "
    "M_LOG2Ef128 M_LOG2Ef32 M_LOG2Ef32x M_LOG2Ef64 M_LOG2Ef64x M_LOG2El M_PI M_PI_2 M_PI_2f "
    "M_PI_2f128 M_PI_2f32 M_PI_2f32x M_PI_2f64 M_PI_2f64x M_PI_2l M_PI_4 M_PI_4f M_PI_4f128 "
    "M_PI_4f32 M_PI_4f32x M_PI_4f64 M_PI_4f64x M_PI_4l M_PIf M_PIf128 M_PIf32 M_PIf32x "
    "M_PIf64 M_PIf64x M_PIl M_SQRT1_2 M_SQRT1_2f M_SQRT1_2f128 M_SQRT1_2f32 M_SQRT1_2f32x "
    "M_SQRT1_2f64 M_SQRT1_2f64x M_SQRT1_2l M_SQRT2 M_SQRT2f M_SQRT2f128 M_SQRT2f32 "
    "M_SQRT2f32x M_SQRT2f64 M_SQRT2f64x M_SQRT2l NAME_MAX NAN NFDBITS NGROUPS_MAX NL_ARGMAX "
    "NL_LANGMAX NL_MSGMAX NL_NMAX NL_SETMAX NL_TEXTMAX NULL NZERO PATH_MAX PDP_ENDIAN "
    "PIPE_BUF PTHREAD_DESTRUCTOR_ITERATIONS PTHREAD_KEYS_MAX PTHREAD_STACK_MIN P_tmpdir "
    "RAND_MAX RENAME_EXCHANGE RENAME_NOREPLACE RENAME_WHITEOUT RE_DUP_MAX RTSIG_MAX R_OK "
    "SCHAR_MAX SCHAR_MIN SCHAR_WIDTH SEEK_CUR SEEK_DATA SEEK_END SEEK_HOLE SEEK_SET "
    "SEM_VALUE_MAX SHRT_MAX SHRT_MIN SHRT_WIDTH SNAN SNANF SNANF128 SNANF32 SNANF32X "
    "SNANF64 SNANF64X SNANL SSIZE_MAX STATX_ALL STATX_ATIME STATX_ATTR_APPEND "
    "STATX_ATTR_AUTOMOUNT STATX_ATTR_COMPRESSED STATX_ATTR_DAX STATX_ATTR_ENCRYPTED "
    "STATX_ATTR_IMMUTABLE STATX_ATTR_MOUNT_ROOT STATX_ATTR_NODUMP STATX_ATTR_VERITY "
    "STATX_BASIC_STATS STATX_BLOCKS STATX_BTIME STATX_CTIME STATX_DIOALIGN STATX_GID "
    "STATX_INO STATX_MNT_ID STATX_MODE STATX_MTIME STATX_NLINK STATX_SIZE STATX_TYPE "
    "STATX_UID STATX__RESERVED STDERR_FILENO STDIN_FILENO STDOUT_FILENO S_BLKSIZE S_IEXEC "
    "S_IFBLK S_IFCHR S_IFDIR S_IFIFO S_IFLNK S_IFMT S_IFREG S_IFSOCK S_IREAD S_IRGRP "
    "S_IROTH S_IRUSR S_IRWXG S_IRWXO S_IRWXU S_ISGID S_ISUID S_ISVTX S_IWGRP S_IWOTH "
    "S_IWRITE S_IWUSR S_IXGRP S_IXOTH S_IXUSR TMP_MAX TTY_NAME_MAX UCHAR_MAX UCHAR_WIDTH "
    "UINT_MAX UINT_WIDTH ULLONG_MAX ULLONG_WIDTH ULONG_LONG_MAX ULONG_MAX ULONG_WIDTH "
    "USHRT_MAX USHRT_WIDTH UTIME_NOW UTIME_OMIT WCONTINUED WEXITED WNOHANG WNOWAIT WORD_BIT "
    "WSTOPPED WUNTRACED W_OK XATTR_LIST_MAX XATTR_NAME_MAX XATTR_SIZE_MAX X_OK errno linux "
    "math_errhandling no_argument optional_argument required_argument st_atime st_ctime "
    "st_mtime unix";

// Type names (and the namespace std of C++): a C++ struct tag cannot be one.
const char *const type_list =
    "FILE blkcnt64_t blkcnt_t blksize_t caddr_t clock_t clockid_t comparison_fn_t "
    "cookie_close_function_t cookie_io_functions_t cookie_read_function_t "
    "cookie_seek_function_t cookie_write_function_t daddr_t dev_t div_t double_t error_t "
    "fd_mask fd_set float_t fpos64_t fpos_t fsblkcnt64_t fsblkcnt_t fsfilcnt64_t fsfilcnt_t "
    "fsid_t gid_t id_t ino64_t ino_t int16_t int32_t int64_t int8_t intptr_t key_t ldiv_t "
    "lldiv_t locale_t loff_t max_align_t mode_t nlink_t nullptr_t off64_t off_t pid_t "
    "pthread_barrier_t pthread_barrierattr_t pthread_cond_t pthread_condattr_t "
    "pthread_key_t pthread_mutex_t pthread_mutexattr_t pthread_once_t pthread_rwlock_t "
    "pthread_rwlockattr_t pthread_spinlock_t pthread_t ptrdiff_t quad_t register_t sigset_t "
    "size_t socklen_t ssize_t std suseconds_t time_t timer_t u_char u_int u_int16_t "
    "u_int32_t u_int64_t u_int8_t u_long u_quad_t u_short uid_t uint ulong useconds_t "
    "ushort va_list";

// Struct and union tags.
const char *const tag_list =
    "drand48_data option pthread_attr_t random_data stat stat64 statx statx_timestamp "
    "timespec timeval";

// Turns one of the lists above into a set for lookup by exact name. Duplicates vanish and the
// order has no effect, so a name may be added at any place in a list. The list decides where it is
// found: macro_list and type_list reach both library sets, ordinary_list only library_identifiers,
// tag_list only library_tag_clashes and keyword_list only c_keywords. The text must not be null;
// an empty one gives an empty set.
std::set<std::string> words(const char *text) {
  std::set<std::string> found;
  std::istringstream in(text);
  // Extraction skips any run of white space and fails once the text is used up, which ends the
  // loop. A blank at the end therefore adds no empty word: "a  b " gives a and b.
  for (std::string word; in >> word;) found.insert(word);
  return found;
}

}  // namespace

// The library sets are not built from keyword_list: while is found here but in neither of them, so
// a name has to be looked up here as well.
const std::set<std::string> &c_keywords() {
  // Filled on the first call and kept until the program ends, so later calls split nothing and the
  // returned reference stays valid. C++ lets one thread do the filling while others wait. The list
  // pointers are constants set before any code runs, so a call from the initialisation of another
  // file's static objects works too.
  static const std::set<std::string> names = words(keyword_list);
  return names;
}

// tag_list is left out, because a struct tag and a function can share a name in C and in C++:
// timespec is not in this set, but library_tag_clashes has it.
const std::set<std::string> &library_identifiers() {
  // A lambda called at once lets the set be built in steps and still be const afterwards. It needs
  // no captures, because the lists live at file scope.
  static const std::set<std::string> names = [] {
    std::set<std::string> all = words(ordinary_list);
    // Macros belong here because the preprocessor would replace the name wherever it is written,
    // and type names because they share one name space with functions and objects. A function
    // named EDOM would turn into a number, and one named size_t would collide with the typedef.
    for (const char *list : {macro_list, type_list}) {
      // The set gets a name because insert needs begin and end of the same object; calling words
      // for each of them would give iterators into two different temporaries.
      const std::set<std::string> more = words(list);
      // Names already there are passed over: NULL and EOF stand in ordinary_list and macro_list,
      // FILE in ordinary_list and type_list, and each ends up in the set once.
      all.insert(more.begin(), more.end());
    }
    return all;
  }();
  return names;
}

// Starts from tag_list instead of ordinary_list, so a plain function name is no clash: struct
// memcpy can stand next to the function memcpy, while timespec, EOF and size_t are found. It
// answers for tags only; for a function's name, library_identifiers is the set to ask.
const std::set<std::string> &library_tag_clashes() {
  static const std::set<std::string> names = [] {
    // option is here and in ordinary_list, since <getopt.h> declares a struct option. A name that
    // is neither a macro nor a type has to stand in both lists to be found in both sets.
    std::set<std::string> all = words(tag_list);
    // A tag is replaced by a macro like any other word: the GNU dialects on Linux define linux as
    // 1, so struct linux would read struct 1. A function-like macro is expanded only before an
    // opening parenthesis and leaves a tag alone, so isnan is not among these names.
    for (const char *list : {macro_list, type_list}) {
      const std::set<std::string> more = words(list);
      all.insert(more.begin(), more.end());
    }
    return all;
  }();
  return names;
}

// Answers by pattern and not by list, so it covers names the sets do not have, such as __FILE__,
// and has to be asked besides them. The first two characters decide: __x and _Exit give true,
// while _name, a single underscore and the empty string give false.
bool is_reserved_identifier(const std::string &name) {
  // The length is tested first, so name[1] is read only where there is a second character. The
  // comparison with A and Z, unlike isupper, does not depend on the locale and can take a negative
  // char, which a byte of UTF-8 text may be.
  return name.size() >= 2 && name[0] == '_' &&
         (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
}
