# Exports the NAME=value lines of options.txt (sourced by the scripts).
_rb_sanitize_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
while IFS= read -r _rb_line; do
  case "$_rb_line" in [A-Z]*=*) export "${_rb_line//@DIR@/$_rb_sanitize_dir}" ;; esac
done < "$_rb_sanitize_dir/options.txt"
