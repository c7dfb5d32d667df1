/* Placeholder: the tool's option record until its parser exists. */
#ifndef CMDLINE_H
#define CMDLINE_H
#ifdef __cplusplus
extern "C" {
#endif
struct argloom_args_info { int placeholder; };
#ifdef __cplusplus
}
#endif
#endif
