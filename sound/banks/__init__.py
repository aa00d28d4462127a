"""One module per sound bank; each fills a Bank named `bank`."""
