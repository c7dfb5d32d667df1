/*
 * Writes a complete getopt_long in C for generated parsers that carry their own scanner. Each call
 * of custom_getopt_long copies the index and the error switch into a static state, takes one step,
 * and copies the index, argument and failed option back out. A step first finds the next option
 * element, moving non-options behind the options, and then reads it as a long name or as one
 * letter of a cluster. The nextchar pointer remembers the place inside a cluster between calls.
 * Setting custom_optind to 0 starts a new scan, which a caller must do before passing another
 * vector.
 */
#include "custom_getopt_gen.h"

// The text comes out in pieces that join into one C source, and the joins fall inside
// getopt_internal_r, so its declarations and braces span the pieces. Only the middle piece is
// optional. The helpers are static and have no prototypes, so each has to stay above its callers.
// No include is written either: the functions of stdio.h and string.h, such as fprintf and strcmp,
// have to be declared before this text. NONOPTION_P reads variables called argv and d, so a
// function that uses it has to keep those names.
void custom_getopt_gen_gen_class::generate_custom_getopt_gen(
    std::ostream &stream, unsigned int indent) {
  // With "prog a b -x", exchange starts from bottom 1, middle 3, top 4. It swaps elements 1 and 3,
  // then 2 and 3, giving "prog -x a b", and first_nonopt moves from 1 to 2. An exact long name
  // beats an ambiguous prefix, and prefixes clash only if their has_arg, flag or val differ. For
  // short options the index moves on at the element's last letter before an argument is looked
  // for: "-ofile" takes "file" from the element and moves by one, while "-o file" takes the next
  // element and moves by two.
  write_fixed(stream, R"c(/*
 * The getopt_long below is argloom's own code and is in the public domain.
 * It keeps all of its scanning state in one structure that every scan
 * resets, so that getopt_long can be called many times in one program
 * (command line, configuration file, string) without spoiling the memory
 * of earlier calls.
 */

/*
 * This block declares everything it needs itself: it is not meant to be
 * inserted into a file that already uses the getopt header.
 */

struct option
{
  const char *name;
  /* has_arg is an int rather than an enumeration */
  int has_arg;
  int *flag;
  int val;
};

#ifndef no_argument
#define no_argument 0
#endif

#ifndef required_argument
#define required_argument 1
#endif

#ifndef optional_argument
#define optional_argument 2
#endif

struct custom_getopt_data {
  /* the counterparts of the library's optind, opterr, optopt and optarg */
  int custom_optind;
  int custom_opterr;
  int custom_optopt;
  char *custom_optarg;

  /* non-zero once the members below are set up */
  int initialized;

  /* the next character to scan inside the current option element; null or
     empty means that the scan moves on to the next element */
  char *nextchar;

  /* the non-options skipped so far: the index of the first one and the
     index just after the last one */
  int first_nonopt;
  int last_nonopt;
};

static char *custom_optarg;
static int custom_optind = 1;
static int custom_opterr = 1;
static int custom_optopt = '?';

/* the current element is a non-option: it does not start with a dash, or it
   is a dash alone */
#define NONOPTION_P (argv[d->custom_optind][0] != '-' || argv[d->custom_optind][1] == '\0')

/*
 * Swaps the skipped non-options [first_nonopt, last_nonopt) with the options
 * processed after them [last_nonopt, custom_optind), keeping the order inside
 * each block: the shorter block is swapped with the far end of the longer one
 * until both stand in their final places.
 */
static void
exchange (char **argv, struct custom_getopt_data *d)
{
  int bottom = d->first_nonopt;
  int middle = d->last_nonopt;
  int top = d->custom_optind;
  int len, i;
  char *tem;

  while (top > middle && middle > bottom)
    {
      if (top - middle > middle - bottom)
        {
          /* the non-options are fewer: they go to the end of the region */
          len = middle - bottom;
          for (i = 0; i < len; i++)
            {
              tem = argv[bottom + i];
              argv[bottom + i] = argv[top - len + i];
              argv[top - len + i] = tem;
            }
          top -= len;
        }
        else
        {
          /* the options are fewer: they go to the start of the region */
          len = top - middle;
          for (i = 0; i < len; i++)
            {
              tem = argv[bottom + i];
              argv[bottom + i] = argv[middle + i];
              argv[middle + i] = tem;
            }
          bottom += len;
        }
    }

  d->first_nonopt += (d->custom_optind - d->last_nonopt);
  d->last_nonopt = d->custom_optind;
}

/* Starts a scan with an empty range of skipped non-options. */
static void
custom_getopt_initialize (struct custom_getopt_data *d)
{
  d->first_nonopt = d->last_nonopt = d->custom_optind;
  d->nextchar = NULL;
  d->initialized = 1;
}

/*
 * Moves on to the next option element, permuting the non-options behind the
 * options. Returns 0 when an option element is ready to be scanned, -1 when
 * the scan is over (the index then points at the first non-option).
 */
static int
shuffle_argv (int argc, char *const *argv, const struct option *longopts,
              struct custom_getopt_data *d)
{
  /* the elements are permuted in place: getopt_long's interface declares
     the vector constant, but its callers pass a writable one */
  char **writable;

  memcpy (&writable, &argv, sizeof writable);
  /* the caller may have moved the index back */
  if (d->last_nonopt > d->custom_optind)
    d->last_nonopt = d->custom_optind;
  if (d->first_nonopt > d->custom_optind)
    d->first_nonopt = d->custom_optind;

  if (d->first_nonopt != d->last_nonopt && d->last_nonopt != d->custom_optind)
    exchange (writable, d);
  else if (d->last_nonopt != d->custom_optind)
    d->first_nonopt = d->custom_optind;

  while (d->custom_optind < argc && NONOPTION_P)
    d->custom_optind++;
  d->last_nonopt = d->custom_optind;

  /* "--" ends the options: it is dropped like an option, and every element
     after it is a non-option */
  if (d->custom_optind != argc && !strcmp (argv[d->custom_optind], "--"))
    {
      d->custom_optind++;
      if (d->first_nonopt != d->last_nonopt && d->last_nonopt != d->custom_optind)
        exchange (writable, d);
      else if (d->first_nonopt == d->last_nonopt)
        d->first_nonopt = d->custom_optind;
      d->last_nonopt = argc;
      d->custom_optind = argc;
    }

  if (d->custom_optind == argc)
    {
      if (d->first_nonopt != d->last_nonopt)
        d->custom_optind = d->first_nonopt;
      return -1;
    }

  d->nextchar = (argv[d->custom_optind] + 1
    + (longopts != NULL && argv[d->custom_optind][1] == '-'));
  return 0;
}

/*
 * Scans one "--name" or "--name=value" element, with nextchar at the name.
 * A name may be abbreviated as long as it stays unambiguous.
 */
static int
check_long_opt (int argc, char *const *argv, const char *optstring,
                const struct option *longopts, int *longind,
                int print_errors, struct custom_getopt_data *d)
{
  char *nameend;
  size_t namelen;
  const struct option *p;
  const struct option *pfound = NULL;
  int exact = 0;
  int ambig = 0;
  int indfound = -1;
  int option_index;

  for (nameend = d->nextchar; *nameend && *nameend != '='; nameend++)
    ;
  namelen = (size_t) (nameend - d->nextchar);

  for (p = longopts, option_index = 0; p->name; p++, option_index++)
    {
      if (strncmp (p->name, d->nextchar, namelen))
        continue;
      if (namelen == strlen (p->name))
        {
          pfound = p;
          indfound = option_index;
          exact = 1;
          break;
        }
      if (pfound == NULL)
        {
          pfound = p;
          indfound = option_index;
        }
        else if (pfound->has_arg != p->has_arg || pfound->flag != p->flag
          || pfound->val != p->val)
        {
          ambig = 1;
        }
    }

  if (ambig && !exact)
    {
      if (print_errors)
        {
          fprintf (stderr, "%s: option `%s' is ambiguous\n",
                   argv[0], argv[d->custom_optind]);
        }
      d->nextchar += strlen (d->nextchar);
      d->custom_optind++;
      d->custom_optopt = 0;
      return '?';
    }

  if (pfound == NULL)
    {
      if (print_errors)
        {
          fprintf (stderr, "%s: unrecognized option `--%s'\n",
                   argv[0], d->nextchar);
        }
      d->nextchar += strlen (d->nextchar);
      d->custom_optind++;
      d->custom_optopt = 0;
      return '?';
    }

  d->custom_optind++;
  if (*nameend)
    {
      if (pfound->has_arg == no_argument)
        {
          if (print_errors)
            {
              fprintf (stderr, "%s: option `--%s' doesn't allow an argument\n",
                       argv[0], pfound->name);
            }
          d->nextchar += strlen (d->nextchar);
          d->custom_optopt = pfound->val;
          return '?';
        }
      d->custom_optarg = nameend + 1;
    }
  else if (pfound->has_arg == required_argument)
    {
      if (d->custom_optind >= argc)
        {
          if (print_errors)
            {
              fprintf (stderr, "%s: option `%s' requires an argument\n",
                       argv[0], argv[d->custom_optind - 1]);
            }
          d->nextchar += strlen (d->nextchar);
          d->custom_optopt = pfound->val;
          return optstring[0] == ':' ? ':' : '?';
        }
      d->custom_optarg = argv[d->custom_optind++];
    }
  /* an optional argument is only ever taken from "=value" */

  d->nextchar += strlen (d->nextchar);
  if (longind != NULL)
    *longind = indfound;
  if (pfound->flag)
    {
      *(pfound->flag) = pfound->val;
      return 0;
    }
  return pfound->val;
}

/* Scans the next option character of a "-abc" element. */
static int
check_short_opt (int argc, char *const *argv, const char *optstring,
                 int print_errors, struct custom_getopt_data *d)
{
  char c = *d->nextchar++;
  const char *temp = NULL;

  /* ':' only marks arguments in the option string, it is no option */
  if (c != ':')
    temp = strchr (optstring, c);

  /* the element's last character moves the index on */
  if (*d->nextchar == '\0')
    ++d->custom_optind;

  if (temp == NULL)
    {
      if (print_errors)
        fprintf (stderr, "%s: invalid option -- %c\n", argv[0], c);
      d->custom_optopt = c;
      return '?';
    }

  if (temp[1] == ':')
    {
      if (temp[2] == ':')
        {
          /* an optional argument is only the rest of the element */
          if (*d->nextchar != '\0')
            {
              d->custom_optarg = d->nextchar;
              d->custom_optind++;
            }
          else
            d->custom_optarg = NULL;
        }
      else if (*d->nextchar != '\0')
        {
          d->custom_optarg = d->nextchar;
          d->custom_optind++;
        }
      else if (d->custom_optind >= argc)
        {
          if (print_errors)
            {
              fprintf (stderr, "%s: option requires an argument -- %c\n",
                       argv[0], c);
            }
          d->custom_optopt = c;
          c = optstring[0] == ':' ? ':' : '?';
        }
      else
        d->custom_optarg = argv[d->custom_optind++];
      d->nextchar = NULL;
    }
  return c;
}

/* One scanning step on the state `d`. */
static int
getopt_internal_r (int argc, char *const *argv, const char *optstring,
                   const struct option *longopts, int *longind,
                   struct custom_getopt_data *d)
{
  int ret, print_errors = d->custom_opterr;

  if (optstring[0] == ':')
    print_errors = 0;
  if (argc < 1)
    return -1;

  d->custom_optarg = NULL;
  /* as with the library's scanner, only a failed step sets optopt */
  d->custom_optopt = 0;

  /* an index of 0 restarts the scan; element 0, the program name, is never
     scanned */
  if (d->custom_optind == 0 || !d->initialized)
    {
      if (d->custom_optind == 0)
        d->custom_optind = 1;
      custom_getopt_initialize (d);
    }

)c", indent);
  // Finds the next element without shuffle_argv, so nothing is permuted in this mode. An accepted
  // element leaves nextchar on at least one character, which makes the test after this block skip
  // the shuffling. On -1 the index stands at the first non-option, or just after a dropped "--"; a
  // caller can tell the two apart by whether the index moved. The '+' is stepped over so that
  // strchr does not take it for an option letter and the helpers see the real first character. The
  // block must stay after the restart code, which gives custom_optind and nextchar their starting
  // values.
  if (require_order)
    write_fixed(stream, R"c(  /* a leading '+' stops the scan at the first non-option, which a program
     with commands reads as a command word; "--" is dropped as an option */
  if (optstring[0] == '+')
    {
      optstring++;
      if (d->nextchar == NULL || *d->nextchar == '\0')
        {
          if (d->custom_optind < argc && !strcmp (argv[d->custom_optind], "--"))
            {
              d->custom_optind++;
              return -1;
            }
          if (d->custom_optind >= argc || NONOPTION_P)
            return -1;
          d->nextchar = (argv[d->custom_optind] + 1
            + (longopts != NULL && argv[d->custom_optind][1] == '-'));
        }
    }

)c", indent);
  // While a cluster such as "-abc" is being read, nextchar is not empty and the index still points
  // at it, so no shuffling happens and the next letter comes from the same element. A long option
  // is used up in one call: check_long_opt moves nextchar to the end of the name, which makes the
  // next call look for a new element. The state lives in a static variable, so scans cannot be
  // interleaved: one has to end before the next begins. The caller's custom_optind is read on each
  // call, and shuffle_argv pulls its range of non-options back if that index was lowered.
  write_fixed(stream, R"c(  if (d->nextchar == NULL || *d->nextchar == '\0')
    {
      ret = shuffle_argv (argc, argv, longopts, d);
      if (ret)
        return ret;
    }

  if (longopts != NULL && argv[d->custom_optind][0] == '-'
      && argv[d->custom_optind][1] == '-')
    return check_long_opt (argc, argv, optstring, longopts,
                           longind, print_errors, d);

  return check_short_opt (argc, argv, optstring, print_errors, d);
}

/* One scanning step on the program's scanner state, kept in step with the
   four custom_ variables. */
static int
custom_getopt_internal (int argc, char *const *argv, const char *optstring,
                        const struct option *longopts, int *longind)
{
  int result;
  static struct custom_getopt_data d;

  d.custom_optind = custom_optind;
  d.custom_opterr = custom_opterr;
  result = getopt_internal_r (argc, argv, optstring, longopts, longind, &d);
  custom_optind = d.custom_optind;
  custom_optarg = d.custom_optarg;
  custom_optopt = d.custom_optopt;
  return result;
}

static int
custom_getopt_long (int argc, char *const *argv, const char *options,
                    const struct option *long_options, int *opt_index)
{
  return custom_getopt_internal (argc, argv, options, long_options,
                                 opt_index);
}

)c", indent);
}
